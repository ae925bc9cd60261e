// "IMPRIMIR TABLA" on the table window, pressed as a user does: the page
// printed for the chosen filter option, and a second press while the print
// waits for the print server or pauses refused while the running print
// finishes untouched.

#include "Entorno.h"
#include "ImpresoraDePrueba.h"

#include "catalogue/TablaPeriodica.h"
#include "pages/PaginaTabla.h"
#include "pages/SuperficieGrabada.h"
#include "printing/Impresion.h"
#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "windows/frmTabla.h"
#include "windows/frmTabla2.h"

#include <QMouseEvent>
#include <QTest>

#include <memory>

using Trazo = SuperficieGrabada::Trazo;
using TipoTrazo = SuperficieGrabada::Tipo;

class TestImprimirTabla : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void init();
    void cleanup();

    void imprimir_data();
    void imprimir();
    void segundaPulsacionDuranteLaImpresion();

private:
    Etiqueta *boton() const { return m_t->findChild<Etiqueta *>(QStringLiteral("lblImprimirTabla")); }
    Opcion *opcion(const QString &nombre) const { return m_t->findChild<Opcion *>(nombre); }
    // The symbols the page shows: those not written in white.
    QStringList simbolosVisibles(const SuperficieGrabada &s) const;
    const Trazo *subtitulo(const SuperficieGrabada &s) const;

    frmTabla2 *m_t = nullptr;
    std::unique_ptr<prueba::ImpresoraDePrueba> m_impresora;
};

void TestImprimirTabla::init()
{
    prueba::iniciar<frmTabla>();
    m_t = static_cast<frmTabla2 *>(Ventana::Buscar(QStringLiteral("frmTabla2")));
    QVERIFY(m_t);
    m_t->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_t));
    m_impresora = std::make_unique<prueba::ImpresoraDePrueba>();
}

void TestImprimirTabla::cleanup()
{
    m_impresora.reset();
    prueba::reiniciar();
}

QStringList TestImprimirTabla::simbolosVisibles(const SuperficieGrabada &s) const
{
    QStringList r;
    const QList<Trazo> textos = s.Textos();
    for (qsizetype i = 0; i < CeldasEnTabla && i < textos.size(); ++i)
        if (textos[i].color != ValorBlanco)
            r << textos[i].texto;
    return r;
}

const Trazo *TestImprimirTabla::subtitulo(const SuperficieGrabada &s) const
{
    for (const Trazo &t : s.Trazos())
        if (t.tipo == TipoTrazo::Texto && t.fuente.puntos == 24 && t.fuente.negrita)
            return &t;
    return nullptr;
}

void TestImprimirTabla::imprimir_data()
{
    QTest::addColumn<QString>("opcion");
    QTest::addColumn<QStringList>("visibles"); // empty: all 113
    QTest::addColumn<QString>("subtitulo");

    QTest::newRow("Todos") << "optTodos" << QStringList() << "";
    QTest::newRow("Gases") << "optGases" << QStringList{"H", "He", "N", "O", "F", "Ne", "Cl", "Ar", "Kr", "Xe", "Rn"}
                           << "Gases";
    QTest::newRow("Líquidos") << "optLíquidos" << QStringList{"Ga", "Br", "Cs", "Hg", "Fr"} << "Líquidos";
    QTest::newRow("Vacía") << "optVacío" << QStringList{} << "Vacía";
}

void TestImprimirTabla::imprimir()
{
    QFETCH(QString, opcion);
    QFETCH(QStringList, visibles);
    QFETCH(QString, subtitulo);

    QTest::mouseClick(this->opcion(opcion), Qt::LeftButton);
    QTest::mouseClick(boton(), Qt::LeftButton, {}, QPoint(4, 4));

    QCOMPARE(m_impresora->paginas.size(), 1);
    const SuperficieGrabada &s = *m_impresora->paginas.first();
    QCOMPARE(s.Trazos().first().orientacion, Orientacion::Apaisada);
    QCOMPARE(s.Trazos().last().tipo, TipoTrazo::Fin);
    const QStringList vistos = simbolosVisibles(s);
    if (visibles.isEmpty() && subtitulo.isEmpty())
        QCOMPARE(vistos.size(), CeldasEnTabla);
    else
        QCOMPARE(vistos, visibles);
    const Trazo *t = this->subtitulo(s);
    QCOMPARE(t ? t->texto : QString(), subtitulo);
}

// The button stays pressable while the print waits for the print server and
// lets the windows repaint. A press then (after choosing "Vacía", which would
// blank the running page if a second print shared its state) prints nothing.
void TestImprimirTabla::segundaPulsacionDuranteLaImpresion()
{
    QTest::mouseClick(opcion(QStringLiteral("optGases")), Qt::LeftButton);
    QList<bool> durante;
    connect(boton(), &Etiqueta::Click, this, [&durante] { durante << TrabajoDeImpresionEnCurso(); });

    // Queued now, delivered by the first wait of the print.
    const auto pulsarMasTarde = [](QWidget *w) {
        const QPointF p(4, 4);
        for (const QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(
                w, new QMouseEvent(tipo, p, w->mapToGlobal(p), Qt::LeftButton,
                                   tipo == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
    };
    pulsarMasTarde(opcion(QStringLiteral("optVacío")));
    pulsarMasTarde(boton());
    QTest::mouseClick(boton(), Qt::LeftButton, {}, QPoint(4, 4));

    // The second press came inside the first print, which it did not disturb.
    QCOMPARE(durante, (QList<bool>{true, false}));
    QVERIFY(opcion(QStringLiteral("optVacío"))->isChecked());
    QCOMPARE(m_impresora->paginas.size(), 1);
    const SuperficieGrabada &s = *m_impresora->paginas.first();
    QCOMPARE(s.Trazos().last().tipo, TipoTrazo::Fin);
    QCOMPARE(simbolosVisibles(s).size(), 11);
    QCOMPARE(subtitulo(s)->texto, QStringLiteral("Gases"));
    QVERIFY(!ImprimiendoTabla());
    QCOMPARE(m_impresora->servicio->Titulos(), QStringList{QStringLiteral("Zendrix - tabla periódica")});
}

QTEST_MAIN(TestImprimirTabla)
#include "tst_imprimirTabla.moc"
