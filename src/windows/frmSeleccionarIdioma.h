#pragma once

#include "shell/Ventana.h"

#include <array>

class Casilla;
class Etiqueta;
class QListWidget;

// The language window: lists the language files of the program's folder
// (only when it loads), opens on the one in use, shows the header of the
// selected one, loads it into every window and keeps or forgets it as the
// language of the next start.
// It shows the collaboration message. Closing it only hides it.
class frmSeleccionarIdioma final : public Ventana
{
    Q_OBJECT

public:
    frmSeleccionarIdioma();

    void Cargar() override;

    // Shows the header of that language file, or empties it when the name is
    // not a language file of the program's folder.
    void MostrarInfoIdioma(const QString &archivo);
    // The selected file name, empty when nothing is selected.
    QString ArchivoSeleccionado() const;

    void fleArchivosLNG_Click();
    void lblCargarIdioma_Click();
    void lblColaborar_Click();
    void chkCargar_Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void elegirEnUso();
    // Tells the user when the stored choice could not be written.
    void avisarSiNoSeGuardo(bool guardado);
    void crearInformacion();
    void crearBotones();

    Casilla *m_chkCargar = nullptr;
    QListWidget *m_fleArchivosLNG = nullptr;
    // lblQueIdioma, lblQuien, lblCuando, lblComentarios, lblEsperando
    std::array<Etiqueta *, 5> m_cabecera{};
};
