// The main window's two ways out, on the offscreen platform. Ending the
// program stops every event loop its process runs afterwards, so each way out
// runs in a process of its own: ctest starts this program once per row.

#include "Entorno.h"

#include "shell/CajaImagen.h"
#include "windows/frmTabla.h"

#include <QTest>

class tst_frmTablaCerrar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { prueba::prepararEntorno(); }
    void cerrar_data();
    void cerrar();
};

// Each row is an entry of its own in tests/ui/CMakeLists.txt.
void tst_frmTablaCerrar::cerrar_data()
{
    QTest::addColumn<bool>("porImagen");
    QTest::newRow("close picture") << true;
    QTest::newRow("system close") << false;
}

// Both ways out end the program: every window goes, another one shown included.
void tst_frmTablaCerrar::cerrar()
{
    QFETCH(bool, porImagen);
    QVERIFY2(!ProgramaTerminado(), "a process that has ended the program can try no other way out: run one row");
    frmTabla *f = prueba::iniciar<frmTabla>();
    Ventana::Buscar(QStringLiteral("frmGraficas"))->show();
    if (porImagen)
        QTest::mouseClick(f->findChild<CajaImagen *>(QStringLiteral("picCerrar")), Qt::LeftButton);
    else
        f->close();
    QVERIFY(ProgramaTerminado());
    for (Ventana *v : Ventana::Cargadas())
        QVERIFY2(!v->isVisible(), qPrintable(v->objectName()));
}

QTEST_MAIN(tst_frmTablaCerrar)
#include "tst_frmTablaCerrar.moc"
