#pragma once

#include "Grupos.h"
#include "pages/Fuentes.h"

#include <QFont>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>

class GrupoLetra;
class QWidget;

// Keeps a control's design font (the one set on it or inherited) apart from
// the font it draws its caption in: the design font while every caption of
// its group fits its room, a smaller or narrower one when one does not.
class LetraAjustada
{
public:
    // medir gives the texts the control shows and the room each has (a
    // control shows one text at a time; one that may show any of several
    // gives them all, so that its font is the same whichever it shows).
    // recolocar places its text again after its group gave it a new font.
    LetraAjustada(QWidget *control, std::function<QList<Medida>()> medir, std::function<void()> recolocar);
    ~LetraAjustada();
    LetraAjustada(const LetraAjustada &) = delete;
    LetraAjustada &operator=(const LetraAjustada &) = delete;

    // Joins the group of that role on the control's window.
    void PonerGrupo(Grupo grupo);
    Grupo GrupoDeLetra() const { return m_grupo; }

    // From the control's FontChange: true when a font was set from outside,
    // which is the new design font, false when it is the fitted one.
    bool FuenteCambiada();
    // Measures the control's texts again and fits its group's font to them.
    void Ajustar();

    // For the group: the design font, whether the texts fit a font (the
    // answer kept per font until the texts change) and the overflow, and
    // setting the font chosen.
    const QFont &Disenada() const { return m_disenada; }
    bool Cabe(int indice, const QFont &letra);
    int Exceso(const QFont &letra) const;
    void Poner(const QFont &letra);

    QWidget *Control() const { return m_control; }
    const QList<Medida> &Medidas() const { return m_medidas; }

private:
    friend void ReajustarLetras(QWidget *ventana);
    GrupoLetra *grupo();
    void medir();

    QWidget *m_control;
    std::function<QList<Medida>()> m_medir;
    std::function<void()> m_recolocar;
    QPointer<GrupoLetra> m_comun;         // its window's group of its role
    std::unique_ptr<GrupoLetra> m_propio; // the group of one of a caption with no role
    Grupo m_grupo = Grupo::Propio;
    QFont m_disenada;
    bool m_conocida = false;
    bool m_poniendo = false;
    QList<Medida> m_medidas;
    QList<std::int8_t> m_cabe; // per font of the group: -1 not known yet, 0 no, 1 yes
};

// After a language load: every caption of the window measured again in the
// room it has now, and every group's font fitted to them.
void ReajustarLetras(QWidget *ventana);

// How a caption came out of its group's fitting, for telling a translator
// which texts are too long: the font its group took, its texts that do not
// fit in the design font, and those that do not fit even in the font taken
// (they are cut or overflow).
struct InformeLetra
{
    enum class Letra : std::uint8_t {
        Disenada, // the design font
        Menor,    // the design face, smaller
        Estrecha, // the narrow face
    };
    const QWidget *control = nullptr;
    Grupo grupo = Grupo::Propio;
    Letra letra = Letra::Disenada;
    QStringList noCaben;
    QStringList cortados;
};

// Every caption of the window as fitted now (after ReajustarLetras, or once
// a language is applied), in the order the captions were made.
QList<InformeLetra> InformeLetras(const QWidget *ventana);
