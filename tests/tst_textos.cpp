// The built-in Spanish texts, the version caption and file paths.

#include "Configuracion.h"
#include "language/Ajustes.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"
#include "language/modIdiomaEspañol.h"

#include <QTest>

class TestTextos : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        NombresElementos.fill(QString());
        Textos.fill(QString());
        Mensajes.fill(QString());
        TextoColaborar.clear();
    }

    void textosInternos_data();
    void textosInternos();
    void nombresInternos_data();
    void nombresInternos();
    void asignaSoloLoQueConoce();
    void colaborar();
    void tituloVersion();
    void rutaArchivo_data();
    void rutaArchivo();
};

void TestTextos::textosInternos_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("texto");
    QTest::newRow("1") << 1 << QString::fromUtf8("Nº atómico");
    QTest::newRow("7") << 7 << QString::fromUtf8("Masa atómica");
    QTest::newRow("20 is empty") << 20 << QString();
    QTest::newRow("24 in two languages") << 24 << QStringLiteral("CARGAR IDIOMA / LOAD LANGUAGE");
    QTest::newRow("51") << 51
                        << QStringLiteral(
                               "Vuelva a hacer clic sobre el elemento para desbloquear la ventana de datos.");
    QTest::newRow("110") << 110 << QString::fromUtf8("En centímetros:");
    QTest::newRow("130 composed") << 130 << QStringLiteral("Punto\"0\"");
    QTest::newRow("175") << 175 << QString::fromUtf8("TABLA PERIÓDICA DE LOS ELEMENTOS");
    QTest::newRow("178") << 178 << QString::fromUtf8("Marrón");
    QTest::newRow("13 has no built-in text") << 13 << QString();
}

void TestTextos::textosInternos()
{
    QFETCH(int, numero);
    QFETCH(QString, texto);
    CargarIdiomaInterno();
    QCOMPARE(Textos[static_cast<std::size_t>(numero)], texto);
}

void TestTextos::nombresInternos_data()
{
    QTest::addColumn<int>("numero");
    QTest::addColumn<QString>("nombre");
    QTest::newRow("1") << 1 << QString::fromUtf8("Hidrógeno");
    QTest::newRow("36") << 36 << QString::fromUtf8("Criptón");
    QTest::newRow("70") << 70 << QStringLiteral("Iterbio");
    QTest::newRow("74") << 74 << QStringLiteral("Volframio");
    QTest::newRow("112") << 112 << QStringLiteral("Ununbio");
    QTest::newRow("113 has none") << 113 << QString();
    QTest::newRow("114") << 114 << QStringLiteral("Ununquadio");
}

void TestTextos::nombresInternos()
{
    QFETCH(int, numero);
    QFETCH(QString, nombre);
    CargarIdiomaInterno();
    QCOMPARE(NombresElementos[static_cast<std::size_t>(numero)], nombre);
    int conNombre = 0;
    for (const QString &n : NombresElementos)
        conNombre += !n.isEmpty();
    QCOMPARE(conNombre, 113);
}

// After a file load, falling back to Spanish leaves what the built-in set
// does not know as the file put it.
void TestTextos::asignaSoloLoQueConoce()
{
    NombresElementos[113] = QStringLiteral("file 113");
    NombresElementos[1] = QStringLiteral("Hydrogen");
    Textos[13] = QStringLiteral("file 13");
    Textos[22] = QStringLiteral("PRINT");
    Textos[20] = QStringLiteral("Translated by someone");
    Mensajes[1] = QStringLiteral("message");
    CargarIdiomaInterno();
    QCOMPARE(NombresElementos[113], QStringLiteral("file 113"));
    QCOMPARE(Textos[13], QStringLiteral("file 13"));
    QCOMPARE(Mensajes[1], QStringLiteral("message"));
    QCOMPARE(NombresElementos[1], QString::fromUtf8("Hidrógeno"));
    QCOMPARE(Textos[22], QStringLiteral("IMPRIMIR"));
    QCOMPARE(Textos[20], QString());
}

void TestTextos::colaborar()
{
    CargarIdiomaInterno();
    QVERIFY(TextoColaborar.startsWith(QStringLiteral("Recuerda que esto es para voluntarios")));
    QVERIFY(TextoColaborar.contains(QStringLiteral("un archivo\"ZX*****.LNG\"(dentro de la carpeta")));
    QVERIFY(TextoColaborar.contains(QStringLiteral("sitio web de Zendrix (" ZENDRIX_WEB "). Ser")));
    QVERIFY(TextoColaborar.endsWith(QStringLiteral("Muchas gracias.")));
}

void TestTextos::tituloVersion()
{
    QCOMPARE(TituloVersion(), QStringLiteral("Zendrix 4.00"));
}

void TestTextos::rutaArchivo_data()
{
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<QString>("ruta");
    QTest::newRow("plain folder") << QStringLiteral("/opt/zendrix") << QStringLiteral("/opt/zendrix/ZXEnglish.lng");
    QTest::newRow("folder ending in a separator") << QStringLiteral("/") << QStringLiteral("/ZXEnglish.lng");
}

void TestTextos::rutaArchivo()
{
    QFETCH(QString, carpeta);
    QFETCH(QString, ruta);
    PonerCarpetaPrograma(carpeta);
    QCOMPARE(RutaArchivo(QStringLiteral("ZXEnglish.lng")), ruta);
    PonerCarpetaPrograma(QString());
}

QTEST_GUILESS_MAIN(TestTextos)
#include "tst_textos.moc"
