#include "LetraAjustada.h"

#include <QWidget>

#include <algorithm>
#include <limits>
#include <map>

// The captions of one role on one window, and the font they share: the
// first of the fonts their design font allows in which every one of them
// fits its room.
class GrupoLetra final : public QObject
{
public:
    using QObject::QObject;

    void Unir(LetraAjustada *miembro) { m_miembros << miembro; }
    void Dejar(LetraAjustada *miembro) { m_miembros.removeOne(miembro); }
    const QList<LetraAjustada *> &Miembros() const { return m_miembros; }

    // The font again, given to every member; a member that asks again while
    // its font is being set (its room changed with it) has the group fitted
    // once more afterwards.
    void Ajustar();

private:
    int elegir();

    QList<LetraAjustada *> m_miembros;
    QList<QFont> m_letras; // what the members' design font allows, in order
    QFont m_de;            // that design font
    bool m_ajustando = false;
    bool m_otraVez = false;
};

namespace {

constexpr char nombreRegistro[] = "zendrix-letras";

// What a window keeps of its captions' fonts: every caption, and the group
// of each role. A child of the window, gone with it.
class RegistroLetras final : public QObject
{
public:
    static RegistroLetras *De(const QWidget *ventana, bool crear)
    {
        auto *r = static_cast<RegistroLetras *>(
            ventana->findChild<QObject *>(QLatin1String(nombreRegistro), Qt::FindDirectChildrenOnly));
        if (!r && crear) {
            r = new RegistroLetras(const_cast<QWidget *>(ventana));
            r->setObjectName(QLatin1String(nombreRegistro));
        }
        return r;
    }

    GrupoLetra *Grupo(::Grupo papel)
    {
        GrupoLetra *&g = m_grupos[papel];
        if (!g)
            g = new GrupoLetra(this);
        return g;
    }

    QList<LetraAjustada *> miembros;

    std::map<::Grupo, GrupoLetra *> m_grupos;

private:
    using QObject::QObject;
};

} // namespace

void GrupoLetra::Ajustar()
{
    if (m_miembros.isEmpty())
        return;
    if (m_ajustando) {
        m_otraVez = true;
        return;
    }
    m_ajustando = true;
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        m_otraVez = false;
        const QFont letra = m_letras.value(elegir());
        for (LetraAjustada *m : std::as_const(m_miembros))
            m->Poner(letra);
        if (!m_otraVez)
            break;
    }
    m_ajustando = false;
}

int GrupoLetra::elegir()
{
    const QFont &disenada = m_miembros.first()->Disenada();
    if (m_letras.isEmpty() || !(m_de == disenada)) {
        m_letras = LetrasPosibles(disenada);
        m_de = disenada;
    }
    for (int i = 0; i < m_letras.size(); ++i) {
        const auto cabe = [&](LetraAjustada *m) { return m->Cabe(i, m_letras[i]); };
        if (std::all_of(m_miembros.cbegin(), m_miembros.cend(), cabe))
            return i;
    }
    // Nothing fits: the font whose worst overflow is least.
    int mejor = 0;
    int menor = std::numeric_limits<int>::max();
    for (int i = 0; i < m_letras.size(); ++i) {
        int peor = 0;
        for (const LetraAjustada *m : std::as_const(m_miembros))
            peor = std::max(peor, m->Exceso(m_letras[i]));
        if (peor < menor) {
            menor = peor;
            mejor = i;
        }
    }
    return mejor;
}

LetraAjustada::LetraAjustada(QWidget *control, std::function<QList<Medida>()> medir, std::function<void()> recolocar)
    : m_control(control)
    , m_medir(std::move(medir))
    , m_recolocar(std::move(recolocar))
    , m_propio(std::make_unique<GrupoLetra>())
{
    m_propio->Unir(this);
    RegistroLetras::De(control->window(), true)->miembros << this;
}

LetraAjustada::~LetraAjustada()
{
    if (m_comun)
        m_comun->Dejar(this);
    if (RegistroLetras *r = RegistroLetras::De(m_control->window(), false))
        r->miembros.removeOne(this);
}

void LetraAjustada::PonerGrupo(Grupo grupo)
{
    if (grupo == m_grupo)
        return;
    if (m_comun)
        m_comun->Dejar(this);
    m_comun = nullptr;
    m_grupo = grupo;
    if (grupo != Grupo::Propio) {
        m_comun = RegistroLetras::De(m_control->window(), true)->Grupo(grupo);
        m_comun->Unir(this);
    }
}

GrupoLetra *LetraAjustada::grupo()
{
    return m_comun ? m_comun.data() : m_propio.get();
}

bool LetraAjustada::FuenteCambiada()
{
    if (m_poniendo)
        return false;
    m_disenada = m_control->font();
    m_conocida = true;
    m_cabe.clear();
    return true;
}

void LetraAjustada::medir()
{
    QList<Medida> medidas = m_medir();
    // A room without width is a control not placed yet: any font will do.
    medidas.removeIf([](const Medida &m) { return m.sitio.width() <= 0; });
    if (medidas != m_medidas) {
        m_medidas = std::move(medidas);
        m_cabe.clear();
    }
}

void LetraAjustada::Ajustar()
{
    if (!m_conocida)
        FuenteCambiada();
    medir();
    grupo()->Ajustar();
}

bool LetraAjustada::Cabe(int indice, const QFont &letra)
{
    if (indice >= m_cabe.size())
        m_cabe.resize(indice + 1, -1);
    std::int8_t &cabe = m_cabe[indice];
    if (cabe < 0)
        cabe = std::all_of(m_medidas.cbegin(), m_medidas.cend(),
                           [&](const Medida &m) { return TextoCabe(letra, m.texto, m.sitio, m.envolver); });
    return cabe;
}

int LetraAjustada::Exceso(const QFont &letra) const
{
    int peor = 0;
    for (const Medida &m : m_medidas)
        peor = std::max(peor, ::Exceso(letra, m));
    return peor;
}

void LetraAjustada::Poner(const QFont &letra)
{
    if (letra == m_control->font())
        return;
    m_poniendo = true;
    m_control->setFont(letra);
    m_poniendo = false;
    m_recolocar();
}

void ReajustarLetras(QWidget *ventana)
{
    RegistroLetras *r = RegistroLetras::De(ventana, false);
    if (!r)
        return;
    // A caption sized to its text moves its neighbours' rooms: twice round.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        for (LetraAjustada *m : std::as_const(r->miembros)) {
            if (!m->m_conocida)
                m->FuenteCambiada();
            m->medir();
        }
        for (const auto &[papel, g] : r->m_grupos)
            g->Ajustar();
        for (LetraAjustada *m : std::as_const(r->miembros))
            if (!m->m_comun)
                m->m_propio->Ajustar();
    }
}

QList<InformeLetra> InformeLetras(const QWidget *ventana)
{
    QList<InformeLetra> informe;
    const RegistroLetras *r = RegistroLetras::De(ventana, false);
    if (!r)
        return informe;
    for (const LetraAjustada *m : r->miembros) {
        InformeLetra i;
        i.control = m->Control();
        i.grupo = m->GrupoDeLetra();
        const QFont &puesta = i.control->font();
        const QFont &disenada = m->Disenada();
        if (puesta.family() != disenada.family())
            i.letra = InformeLetra::Letra::Estrecha;
        else if (!(puesta == disenada))
            i.letra = InformeLetra::Letra::Menor;
        for (const Medida &medida : m->Medidas()) {
            if (!TextoCabe(disenada, medida.texto, medida.sitio, medida.envolver))
                i.noCaben << medida.texto;
            if (!TextoCabe(puesta, medida.texto, medida.sitio, medida.envolver))
                i.cortados << medida.texto;
        }
        informe << i;
    }
    return informe;
}
