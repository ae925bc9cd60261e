// The language file reader: the profile syntax, Windows-1252 text, the cut
// lengths, repeated sections, filling the catalogue, the optional texts, bad
// files, bare names only, listing the language files of the program's folder
// and the user's, and the files that ship with the program: each complete, in
// the code page, with its header.

#include "language/Ajustes.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"
#include "language/Perfil.h"
#include "language/modIdiomaEspañol.h"

#include "ArchivoDeSecciones.h"
#include "Configuracion.h"
#include "IdiomasIncluidos.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

void escribir(const QString &ruta, const QByteArray &bytes)
{
    QFile f(ruta);
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(ruta));
    QCOMPARE(f.write(bytes), bytes.size());
}

void llenarCatalogo(const QString &texto)
{
    NombresElementos.fill(texto);
    Textos.fill(texto);
    Mensajes.fill(texto);
    TextoColaborar = texto;
}

// Every entry of the catalogue other than the texts named, which hold what is
// given, is empty, but for the optional texts, which hold their built-in ones.
void compararCatalogoVacio(const QHash<int, QString> &textos = {})
{
    QHash<int, QString> esperados;
    for (const TextoOpcional &t : TextosOpcionales)
        esperados.insert(t.numero, TextoIncorporado(t));
    esperados.insert(textos);
    for (int n = 1; n <= UltimoElemento; ++n)
        QVERIFY2(NombresElementos[std::size_t(n)].isEmpty(), qPrintable(QString::number(n)));
    for (int n = 1; n <= UltimoTexto; ++n)
        QCOMPARE(Textos[std::size_t(n)], esperados.value(n));
    for (int n = 1; n <= UltimoMensaje; ++n)
        QVERIFY(Mensajes[std::size_t(n)].isEmpty());
    QVERIFY(TextoColaborar.isEmpty());
}

} // namespace

class TestArchivoIdioma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void leerClave_data();
    void leerClave();
    void desdeAnsi_data();
    void desdeAnsi();
    void desdeAnsiComoElSistema();
    void leerIdiomaAsignaTodo();
    void seccionesRepetidas();
    void textosOpcionales_data();
    void textosOpcionales();
    void todoAntesDeLaPrimeraSeccion();
    void seccionesGuardadas_data();
    void seccionesGuardadas();
    void archivosDefectuosos_data();
    void archivosDefectuosos();
    void archivoIlegible();
    void archivoDesaparecido();
    void soloNombresDeLaCarpeta_data();
    void soloNombresDeLaCarpeta();
    void nombreExacto_data();
    void nombreExacto();
    void rutaArchivo_data();
    void rutaArchivo();
    void listaDeArchivos();
    void carpetaDelUsuario_data();
    void carpetaDelUsuario();
    void espanolIncluidoEsElInterno();
    void inglesIncluidoCompleto();
    void incluidoEnRegla_data();
    void incluidoEnRegla();

private:
    QString carpeta() const { return m_dir.filePath(QStringLiteral("programa")); }
    QString usuario() const { return m_dir.filePath(QStringLiteral("datos/Zendrix")); }
    QString enCarpeta(const QString &nombre) const { return QDir(carpeta()).filePath(nombre); }
    void copiarIncluido(const QString &nombre);

    QTemporaryDir m_dir;
};

void TestArchivoIdioma::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("ajustes")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("datos"))));
    QCOMPARE(CarpetaUsuario(), usuario());
}

void TestArchivoIdioma::init()
{
    QDir(carpeta()).removeRecursively();
    QDir(usuario()).removeRecursively();
    QVERIFY(QDir().mkpath(carpeta()));
    PonerCarpetaPrograma(carpeta());
    llenarCatalogo(QStringLiteral("viejo"));
    QLocale::setDefault(QLocale::c());
}

void TestArchivoIdioma::copiarIncluido(const QString &nombre)
{
    const QString origen = QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(nombre);
    QVERIFY2(QFile::copy(origen, enCarpeta(nombre)), qPrintable(origen));
}

void TestArchivoIdioma::leerClave_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<QString>("seccion");
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("esperado"); // "pd" is the default passed in

    const QByteArray x300(300, 'x');
    const QByteArray x1200(1200, 'x');
    const QString x254(254, u'x');
    const QString x999(999, u'x');

    QTest::newRow("double quotes") << QByteArray("[S]\r\nk=\"  hola  \"\r\n") << "S"
                                   << "k"
                                   << "  hola  ";
    QTest::newRow("single quotes") << QByteArray("[S]\nk='hola'\n") << "S"
                                   << "k"
                                   << "hola";
    QTest::newRow("quotes inside only") << QByteArray("[S]\nk=Punto\"0\"\n") << "S"
                                        << "k"
                                        << "Punto\"0\"";
    QTest::newRow("unmatched quotes") << QByteArray("[S]\nk=\"hola'\n") << "S"
                                      << "k"
                                      << "\"hola'";
    QTest::newRow("one quote alone") << QByteArray("[S]\nk=\"\n") << "S"
                                     << "k"
                                     << "\"";
    QTest::newRow("one pair removed") << QByteArray("[S]\nk=\"\"x\"\"\n") << "S"
                                      << "k"
                                      << "\"x\"";
    QTest::newRow("empty quotes") << QByteArray("[S]\nk=\"\"\n") << "S"
                                  << "k"
                                  << "pd";
    QTest::newRow("blanks around") << QByteArray("[S]\nk = \t hola mundo \t \n") << "S"
                                   << "k"
                                   << "hola mundo";
    QTest::newRow("blanks in names") << QByteArray("  [ S ]  \n   k   =v\n") << "S"
                                     << "k"
                                     << "v";
    QTest::newRow("section in small letters") << QByteArray("[strings]\n1=a\n") << "STRINGS"
                                              << "1"
                                              << "a";
    QTest::newRow("key in capitals") << QByteArray("[LANGUAGE]\nLANGUAGENAME=x\n") << "LANGUAGE"
                                     << "LanguageName"
                                     << "x";
    QTest::newRow("01 is not 1") << QByteArray("[STRINGS]\n01=a\n") << "STRINGS"
                                 << "1"
                                 << "pd";
    QTest::newRow("before the first section") << QByteArray("1=fuera\n[STRINGS]\n2=b\n") << "STRINGS"
                                              << "1"
                                              << "pd";
    QTest::newRow("key of another section") << QByteArray("[A]\n1=a\n[B]\n2=b\n") << "B"
                                            << "1"
                                            << "pd";
    QTest::newRow("no such section") << QByteArray("[A]\n1=a\n") << "B"
                                     << "1"
                                     << "pd";
    QTest::newRow("empty value") << QByteArray("[S]\nk=\n") << "S"
                                 << "k"
                                 << "pd";
    QTest::newRow("blank value") << QByteArray("[S]\nk=   \n") << "S"
                                 << "k"
                                 << "pd";
    QTest::newRow("CRLF") << QByteArray("[S]\r\nk=v\r\nj=w\r\n") << "S"
                          << "j"
                          << "w";
    QTest::newRow("LF") << QByteArray("[S]\nk=v\nj=w\n") << "S"
                        << "j"
                        << "w";
    QTest::newRow("CR alone") << QByteArray("[S]\rk=v\rj=w") << "S"
                              << "j"
                              << "w";
    QTest::newRow("last line without an end") << QByteArray("[S]\nk=v") << "S"
                                              << "k"
                                              << "v";
    QTest::newRow("equals sign in the value") << QByteArray("[S]\nk=a=b\n") << "S"
                                              << "k"
                                              << "a=b";
    QTest::newRow("repeated key keeps the first") << QByteArray("[S]\nk=1\nk=2\n") << "S"
                                                  << "k"
                                                  << "1";
    QTest::newRow("repeated section: the first wins") << QByteArray("[S]\nk=1\n[T]\nk=t\n[S]\nk=2\n") << "S"
                                                      << "k"
                                                      << "1";
    QTest::newRow("a key of a repeated section alone is not seen") << QByteArray("[S]\nj=1\n[S]\nk=2\n") << "S"
                                                                   << "k"
                                                                   << "pd";
    QTest::newRow("an empty first section still wins") << QByteArray("[S]\n[T]\n[S]\nk=2\n") << "S"
                                                       << "k"
                                                       << "pd";
    QTest::newRow("a repetition in other letters") << QByteArray("[STRINGS]\n1=a\n[ strings ]\n2=b\n") << "STRINGS"
                                                   << "2"
                                                   << "pd";
    QTest::newRow("0x80 to 0x9F") << QByteArray("[S]\nk=\x80\x8A\x9F\x81\n") << "S"
                                  << "k" << QStringLiteral("\u20AC\u0160\u0178\u0081");
    QTest::newRow("accented letters") << QByteArray("[S]\nk=Espa\xF1ol \xBA\n") << "S"
                                      << "k" << QStringLiteral("Español º");
    QTest::newRow("NUL ends the line") << QByteArrayLiteral("[S]\nk=ab\0cd\nj=w\n") << "S"
                                       << "k"
                                       << "ab";
    QTest::newRow("line after a NUL") << QByteArrayLiteral("[S]\nk=ab\0cd\nj=w\n") << "S"
                                      << "j"
                                      << "w";
    QTest::newRow("300 cut to 254") << "[STRINGS]\n5=" + x300 + "\n"
                                    << "STRINGS"
                                    << "5" << x254;
    QTest::newRow("254 kept") << "[STRINGS]\n5=" + x300.left(254) + "\n"
                              << "STRINGS"
                              << "5" << x254;
    QTest::newRow("quotes go before the cut") << "[S]\nk=\"" + x300 + "\"\n"
                                              << "S"
                                              << "k" << x254;
    QTest::newRow("Collaborate 1200 cut to 999") << "[LANGUAGE]\nCollaborate=" + x1200 + "\n"
                                                 << "LANGUAGE"
                                                 << "Collaborate" << x999;
    QTest::newRow("Collaborate in capitals in the file") << "[LANGUAGE]\nCOLLABORATE=" + x1200 + "\n"
                                                         << "LANGUAGE"
                                                         << "Collaborate" << x999;
    QTest::newRow("collaborate asked in small letters") << "[LANGUAGE]\nCollaborate=" + x1200 + "\n"
                                                        << "LANGUAGE"
                                                        << "collaborate" << x254;
}

void TestArchivoIdioma::leerClave()
{
    QFETCH(QByteArray, archivo);
    QFETCH(QString, seccion);
    QFETCH(QString, clave);
    QFETCH(QString, esperado);
    escribir(enCarpeta(QStringLiteral("ZXPrueba.lng")), archivo);
    QCOMPARE(LeerClave(enCarpeta(QStringLiteral("ZXPrueba.lng")), seccion, clave, QStringLiteral("pd")), esperado);
}

void TestArchivoIdioma::desdeAnsi_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<int>("unicode");
    QTest::newRow("ASCII") << 0x41 << 0x41;
    QTest::newRow("euro") << 0x80 << 0x20AC;
    QTest::newRow("unassigned 0x81") << 0x81 << 0x81;
    QTest::newRow("OE") << 0x8C << 0x152;
    QTest::newRow("unassigned 0x90") << 0x90 << 0x90;
    QTest::newRow("left double quote") << 0x93 << 0x201C;
    QTest::newRow("trade mark") << 0x99 << 0x2122;
    QTest::newRow("Y diaeresis") << 0x9F << 0x178;
    QTest::newRow("no-break space") << 0xA0 << 0xA0;
    QTest::newRow("ordinal") << 0xBA << 0xBA;
    QTest::newRow("n tilde") << 0xF1 << 0xF1;
    QTest::newRow("y diaeresis") << 0xFF << 0xFF;
}

void TestArchivoIdioma::desdeAnsi()
{
    QFETCH(int, byte);
    QFETCH(int, unicode);
    const char c = static_cast<char>(byte);
    QCOMPARE(DesdeAnsi(QByteArrayView(&c, 1)), QString(QChar(unicode)));
}

// Where Qt can decode the code page itself, both agree on all 256 bytes.
void TestArchivoIdioma::desdeAnsiComoElSistema()
{
    QStringDecoder sistema("windows-1252");
    if (!sistema.isValid())
        QSKIP("this Qt has no Windows-1252 decoder");
    QByteArray todos(256, '\0');
    for (int b = 0; b < 256; ++b)
        todos[b] = static_cast<char>(b);
    QCOMPARE(DesdeAnsi(todos), QString(sistema.decode(todos)));
}

void TestArchivoIdioma::leerIdiomaAsignaTodo()
{
    escribir(enCarpeta(QStringLiteral("ZXParcial.lng")),
             "[ELEMENTS]\r\n1=Hydrogen\r\n114=Ununquadium\r\n[STRINGS]\r\n22=PRINT\r\n178=Brown\r\n"
             "[MESSAGES]\r\n8=m\r\n[LANGUAGE]\r\nCollaborate=c\r\n");
    LeerIdioma(enCarpeta(QStringLiteral("ZXParcial.lng")));
    QCOMPARE(NombresElementos[1], QStringLiteral("Hydrogen"));
    QCOMPARE(NombresElementos[114], QStringLiteral("Ununquadium"));
    QCOMPARE(Textos[22], QStringLiteral("PRINT"));
    QCOMPARE(Textos[178], QStringLiteral("Brown"));
    QCOMPARE(Mensajes[8], QStringLiteral("m"));
    QCOMPARE(TextoColaborar, QStringLiteral("c"));
    // What the file lacks is empty, not what the catalogue held before.
    for (const int n : {2, 113})
        QCOMPARE(NombresElementos[std::size_t(n)], QString());
    for (const int n : {1, 21, 23, 177})
        QCOMPARE(Textos[std::size_t(n)], QString());
    QCOMPARE(Mensajes[1], QString());
}

// Each section is read where it first appears; what a later one of the same
// name holds is not seen, while the sections between are read.
void TestArchivoIdioma::seccionesRepetidas()
{
    escribir(enCarpeta(QStringLiteral("ZXRepetido.lng")),
             "[STRINGS]\r\n1=a\r\n[ELEMENTS]\r\n1=H\r\n[STRINGS]\r\n1=otro\r\n2=b\r\n[MESSAGES]\r\n1=m\r\n"
             "[LANGUAGE]\r\nCollaborate=c\r\n[ELEMENTS]\r\n2=He\r\n[language]\r\nLanguageName=x\r\n");
    QVERIFY(CargarArchivoIdioma(QStringLiteral("ZXRepetido.lng")));
    QCOMPARE(Textos[1], QStringLiteral("a"));
    QCOMPARE(Textos[2], QString());
    QCOMPARE(NombresElementos[1], QStringLiteral("H"));
    QCOMPARE(NombresElementos[2], QString());
    QCOMPARE(Mensajes[1], QStringLiteral("m"));
    QCOMPARE(TextoColaborar, QStringLiteral("c"));
    QCOMPARE(LeerCabecera(QStringLiteral("ZXRepetido.lng")).idioma, QString());
}

// Two entries as the built-in set would list them: one Spanish alone, one
// with an English text as well.
constexpr TextoOpcional opcionalesDePrueba[] = {
    {180, "Cerrar"},
    {201, "El margen no es un número.", "The margin is not a number."},
};

void TestArchivoIdioma::textosOpcionales_data()
{
    QTest::addColumn<QByteArray>("textos"); // the lines of the STRINGS section
    QTest::addColumn<QLocale>("lugar");     // the user's locale
    QTest::addColumn<QString>("texto180");
    QTest::addColumn<QString>("texto201");

    const QLocale c = QLocale::c();
    const QLocale ingles(QLocale::English, QLocale::UnitedKingdom);
    const QString cerrar = QStringLiteral("Cerrar"), margen = QString::fromUtf8("El margen no es un número.");
    QTest::newRow("lacking them") << QByteArray("1=a\n") << c << cerrar << margen;
    QTest::newRow("empty or blank") << QByteArray("180=\n201=   \n") << c << cerrar << margen;
    QTest::newRow("the file's own") << QByteArray("180=Close\n201=Bad margin\n") << c << "Close"
                                    << "Bad margin";
    QTest::newRow("English user") << QByteArray("1=a\n") << ingles << cerrar << "The margin is not a number.";
    QTest::newRow("English user, the file's own")
        << QByteArray("180=Fermer\n201=Mauvaise marge\n") << ingles << "Fermer"
        << "Mauvaise marge";
    QTest::newRow("Spanish user") << QByteArray("1=a\n") << QLocale(QLocale::Spanish, QLocale::Spain) << cerrar
                                  << margen;
    QTest::newRow("French user") << QByteArray("1=a\n") << QLocale(QLocale::French, QLocale::France) << cerrar
                                 << margen;
}

// A text from 179 on that a file lacks or leaves empty holds its built-in
// text, in English for an English user where the entry has one; the built-in
// set itself is Spanish for everyone.
void TestArchivoIdioma::textosOpcionales()
{
    QFETCH(QByteArray, textos);
    QFETCH(QLocale, lugar);
    QFETCH(QString, texto180);
    QFETCH(QString, texto201);
    QLocale::setDefault(lugar);
    const Perfil perfil = Perfil::DesdeBytes("[STRINGS]\n" + textos, {{QStringLiteral("strings"), {"180", "201"}}});
    std::array<QString, 202> catalogo;
    catalogo.fill(QStringLiteral("viejo"));
    for (const int n : {180, 201})
        catalogo[std::size_t(n)] = perfil.Clave(QStringLiteral("STRINGS"), QString::number(n));

    CompletarOpcionales(catalogo, opcionalesDePrueba);
    QCOMPARE(catalogo[180], texto180);
    QCOMPARE(catalogo[201], texto201);
    QCOMPARE(catalogo[179], QStringLiteral("viejo"));
    PonerOpcionalesEspanol(catalogo, opcionalesDePrueba);
    QCOMPARE(catalogo[180], QStringLiteral("Cerrar"));
    QCOMPARE(catalogo[201], QString::fromUtf8("El margen no es un número."));
}

void TestArchivoIdioma::todoAntesDeLaPrimeraSeccion()
{
    escribir(enCarpeta(QStringLiteral("ZXFuera.lng")), "1=Hydrogen\n22=PRINT\nCollaborate=c\n");
    LeerIdioma(enCarpeta(QStringLiteral("ZXFuera.lng")));
    compararCatalogoVacio();
}

void TestArchivoIdioma::seccionesGuardadas_data()
{
    QTest::addColumn<int>("ajenas"); // sections nobody reads, before the texts
    QTest::addColumn<QByteArray>("textos");
    QTest::addColumn<QStringList>("guardadas");
    const QStringList cuatro{"elements", "language", "messages", "strings"};
    const QByteArray todas("[language]\nCollaborate=c\nLanguageName=x\n[Elements]\n1=H\n[STRINGS]\n22=P\n"
                           "[MESSAGES]\n1=m\n[OTRA]\n1=o\n");
    QTest::newRow("the four") << 0 << todas << cuatro;
    QTest::newRow("100,000 sections before the four") << 100000 << todas << cuatro;
    QTest::newRow("100,000 sections alone") << 100000 << QByteArray() << QStringList();
    QTest::newRow("the header alone") << 0 << QByteArray("[LANGUAGE]\nLanguageName=x\nDate=y\n") << QStringList();
    QTest::newRow("keys nobody reads") << 0
                                       << "[STRINGS]\n0=a\n" + QByteArray::number(UltimoTexto + 1) +
                                              "=b\n01=c\n[ELEMENTS]\n115=d\n"
                                       << QStringList();
}

// Reading a language file keeps the four sections the catalogue is filled
// from, and in them only the keys it reads, whatever else the file holds;
// reading it from a file and from its bytes agree.
void TestArchivoIdioma::seccionesGuardadas()
{
    QFETCH(int, ajenas);
    QFETCH(QByteArray, textos);
    QFETCH(QStringList, guardadas);
    const QString ruta = enCarpeta(QStringLiteral("ZXSecciones.lng"));
    QVERIFY(EscribirArchivoDeSecciones(ruta, ajenas, textos));
    QFile archivo(ruta);
    QVERIFY(archivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = archivo.readAll();

    const Perfil perfil = Perfil::Leer(ruta, PedidoIdioma());
    QCOMPARE(perfil.Secciones(), guardadas);
    QCOMPARE(Perfil::DesdeBytes(bytes, PedidoIdioma()).Secciones(), guardadas);
    QCOMPARE(perfil.Clave(QStringLiteral("STRINGS"), QStringLiteral("22")),
             guardadas.isEmpty() ? QString() : QStringLiteral("P"));
    QCOMPARE(perfil.Clave(QStringLiteral("OTRA"), QStringLiteral("1")), QString());
    QCOMPARE(perfil.Clave(QStringLiteral("LANGUAGE"), QStringLiteral("LanguageName")), QString());
    QCOMPARE(CargarArchivoIdioma(QStringLiteral("ZXSecciones.lng")), !guardadas.isEmpty());
}

void TestArchivoIdioma::archivosDefectuosos_data()
{
    QTest::addColumn<QByteArray>("contenido");
    QTest::addColumn<bool>("listado");
    QTest::addColumn<bool>("cargado"); // false: it counts as missing, the catalogue keeps what it held
    QTest::addColumn<QString>("texto1");
    QTest::addColumn<QString>("texto2");

    QByteArray binario;
    for (int vuelta = 0; vuelta < 16; ++vuelta)
        for (int b = 0; b < 256; ++b)
            binario.append(static_cast<char>(b));
    const QByteArray diezMegas(10 * 1024 * 1024, 'x');
    const QByteArray tresMegas(3 * 1024 * 1024, 'x');
    const QByteArray texto("[STRINGS]\n1=a\n;");
    const QByteArray alLimite = texto + QByteArray(Perfil::TamanoMaximo - texto.size(), 'x');

    QTest::newRow("empty") << QByteArray() << true << false << QString() << QString();
    QTest::newRow("binary") << binario << true << false << QString() << QString();
    QTest::newRow("only a header") << QByteArray("[LANGUAGE]\nLanguageName=x\nTranslatedby=y\n") << true << false
                                   << QString() << QString();
    QTest::newRow("only empty texts") << QByteArray("[STRINGS]\n1=\n2=\"\"\n[ELEMENTS]\n1=  \n") << true << false
                                      << QString() << QString();
    QTest::newRow("one 3 MB line") << "[STRINGS]\r\n1=" + tresMegas << true << true << QString(254, u'x') << QString();
    QTest::newRow("4 MB") << alLimite << true << true << "a" << QString();
    QTest::newRow("4 MB and one byte") << alLimite + "x" << false << false << QString() << QString();
    QTest::newRow("one 10 MB line") << "[STRINGS]\r\n1=" + diezMegas << false << false << QString() << QString();
    QTest::newRow("one 10 MB line, no section") << diezMegas << false << false << QString() << QString();
    QTest::newRow("NUL bytes") << QByteArrayLiteral("[STRINGS]\n\0\0\0\n1=a\0b\n\0\n2=c\n") << true << true << "a"
                               << "c";
}

// A file that holds some text loads whatever it holds: what it cannot provide
// is empty. One that holds none, or is larger than any translation, counts as
// missing. The stored choice stays as it was.
void TestArchivoIdioma::archivosDefectuosos()
{
    QFETCH(QByteArray, contenido);
    QFETCH(bool, listado);
    QFETCH(bool, cargado);
    QFETCH(QString, texto1);
    QFETCH(QString, texto2);
    GuardarIdioma(QStringLiteral("ZXMalo.lng"));
    escribir(enCarpeta(QStringLiteral("ZXMalo.lng")), contenido);

    QCOMPARE(ArchivosIdioma(), listado ? QStringList{QStringLiteral("ZXMalo.lng")} : QStringList());
    QCOMPARE(CargarArchivoIdioma(QStringLiteral("ZXMalo.lng")), cargado);
    if (cargado)
        compararCatalogoVacio({{1, texto1}, {2, texto2}});
    else
        QCOMPARE(Textos[1], QStringLiteral("viejo"));
    QCOMPARE(LeerIdiomaGuardado(), QStringLiteral("ZXMalo.lng"));
}

// A file that cannot be opened counts as missing.
void TestArchivoIdioma::archivoIlegible()
{
    const QString ruta = enCarpeta(QStringLiteral("ZXIlegible.lng"));
    escribir(ruta, "[STRINGS]\n1=a\n");
    QVERIFY(QFile::setPermissions(ruta, QFileDevice::Permissions()));
    if (QFile f(ruta); f.open(QIODevice::ReadOnly))
        QSKIP("this user reads files whatever their permissions");
    QVERIFY(!CargarArchivoIdioma(QStringLiteral("ZXIlegible.lng")));
    QCOMPARE(Textos[1], QStringLiteral("viejo"));
    QCOMPARE(LeerCabecera(QStringLiteral("ZXIlegible.lng")).idioma, QString());
}

// Listed, then gone: not loaded, the catalogue keeps what it held.
void TestArchivoIdioma::archivoDesaparecido()
{
    escribir(enCarpeta(QStringLiteral("ZXIdo.lng")), "[STRINGS]\n1=a\n");
    QCOMPARE(ArchivosIdioma(), QStringList{QStringLiteral("ZXIdo.lng")});
    QVERIFY(QFile::remove(enCarpeta(QStringLiteral("ZXIdo.lng"))));
    QVERIFY(!CargarArchivoIdioma(QStringLiteral("ZXIdo.lng")));
    QCOMPARE(Textos[1], QStringLiteral("viejo"));
    QCOMPARE(LeerCabecera(QStringLiteral("ZXIdo.lng")).idioma, QString());
}

void TestArchivoIdioma::soloNombresDeLaCarpeta_data()
{
    QTest::addColumn<QString>("donde"); // the folder that holds the fixtures
    QTest::addColumn<QString>("nombre");
    for (const QString &donde : {carpeta(), usuario()}) {
        const char *en = donde == carpeta() ? "program's folder" : "user's folder";
        const QString fuera = QDir::cleanPath(donde + QStringLiteral("/../ZXFuera.lng"));
        const auto fila = [&](const char *caso, const QString &nombre) {
            QTest::addRow("%s, %s", en, caso) << donde << nombre;
        };
        fila("parent folder", QStringLiteral("../ZXFuera.lng"));
        fila("subfolder", QStringLiteral("sub/ZXDentro.lng"));
        fila("backslash", QStringLiteral("sub\\ZXDentro.lng"));
        fila("full path", fuera);
        fila("dot dot", QStringLiteral(".."));
        fila("dot", QStringLiteral("."));
        fila("empty", QString());
        fila("a folder named like a file", QStringLiteral("ZXCarpeta.lng"));
        fila("a pipe", QStringLiteral("ZXTuberia.lng"));
        fila("a link out of the folder", QStringLiteral("ZXEnlace.lng"));
        fila("a link to the other folder", QStringLiteral("ZXVecino.lng"));
        fila("a link to a pipe", QStringLiteral("ZXATuberia.lng"));
    }
}

// Every one of these names a readable language file somewhere; none is read.
void TestArchivoIdioma::soloNombresDeLaCarpeta()
{
    QFETCH(QString, donde);
    QFETCH(QString, nombre);
    const QByteArray contenido("[STRINGS]\n1=fuera\n[LANGUAGE]\nLanguageName=fuera\n");
    const QDir dir(donde);
    QVERIFY(dir.mkpath(QStringLiteral("sub")));
    QVERIFY(dir.mkpath(QStringLiteral("ZXCarpeta.lng")));
    escribir(QDir::cleanPath(donde + QStringLiteral("/../ZXFuera.lng")), contenido);
    escribir(dir.filePath(QStringLiteral("sub/ZXDentro.lng")), contenido);
    escribir(dir.filePath(QStringLiteral("sub\\ZXDentro.lng")), contenido);
    // A pipe would block the first read for ever.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("ZXTuberia.lng"))).constData(), 0644), 0);
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("ZXTuberia.lng")), dir.filePath(QStringLiteral("ZXATuberia.lng"))));
    QVERIFY(QFile::link(QDir::cleanPath(donde + QStringLiteral("/../ZXFuera.lng")),
                        dir.filePath(QStringLiteral("ZXEnlace.lng"))));
    const QString vecina = donde == carpeta() ? usuario() : carpeta();
    QVERIFY(QDir().mkpath(vecina));
    escribir(QDir(vecina).filePath(QStringLiteral("vecino.txt")), contenido);
    QVERIFY(
        QFile::link(QDir(vecina).filePath(QStringLiteral("vecino.txt")), dir.filePath(QStringLiteral("ZXVecino.lng"))));

    QVERIFY(!ExisteArchivoIdioma(nombre));
    QVERIFY(!CargarArchivoIdioma(nombre));
    QCOMPARE(Textos[1], QStringLiteral("viejo"));
    QCOMPARE(LeerCabecera(nombre).idioma, QString());
    QCOMPARE(ArchivosIdioma(), QStringList());
}

void TestArchivoIdioma::nombreExacto_data()
{
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<bool>("existe");
    QTest::newRow("same spelling") << QStringLiteral("ZXIngles.lng") << true;
    QTest::newRow("small letters") << QStringLiteral("zxingles.lng") << false;
    QTest::newRow("extension in capitals") << QStringLiteral("ZXIngles.LNG") << false;
    QTest::newRow("blank behind") << QStringLiteral("ZXIngles.lng ") << false;
}

void TestArchivoIdioma::nombreExacto()
{
    QFETCH(QString, nombre);
    QFETCH(bool, existe);
    escribir(enCarpeta(QStringLiteral("ZXIngles.lng")), "[STRINGS]\n1=Atomic No.\n");
    QCOMPARE(CargarArchivoIdioma(nombre), existe);
    QCOMPARE(Textos[1], existe ? QStringLiteral("Atomic No.") : QStringLiteral("viejo"));
}

void TestArchivoIdioma::rutaArchivo_data()
{
    QTest::addColumn<QString>("carpeta");
    QTest::addColumn<QString>("ruta");
    QTest::newRow("folder") << QStringLiteral("/opt/zendrix") << QStringLiteral("/opt/zendrix/ZXa.lng");
    QTest::newRow("folder ending in a separator")
        << QStringLiteral("/opt/zendrix/") << QStringLiteral("/opt/zendrix/ZXa.lng");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/ZXa.lng");
}

void TestArchivoIdioma::rutaArchivo()
{
    QFETCH(QString, carpeta);
    QFETCH(QString, ruta);
    PonerCarpetaPrograma(carpeta);
    QCOMPARE(RutaArchivo(QStringLiteral("ZXa.lng")), ruta);
}

void TestArchivoIdioma::listaDeArchivos()
{
    for (const char *nombre : {"ZXb.lng", "ZXa.LNG", "zxc.Lng", "ZX.txt", "AZX.lng", "ZXd.lng.bak", "ZXe\\f.lng"})
        escribir(enCarpeta(QString::fromUtf8(nombre)), "[STRINGS]\n1=a\n");
    QVERIFY(QDir(carpeta()).mkpath(QStringLiteral("ZXdir.lng")));
    const QStringList esperado{QStringLiteral("ZXa.LNG"), QStringLiteral("ZXb.lng"), QStringLiteral("zxc.Lng")};
    QCOMPARE(ArchivosIdioma(), esperado);
}

void TestArchivoIdioma::carpetaDelUsuario_data()
{
    // Names with a "/" behind them are folders, "name>target" a link to a
    // path from that folder; every file says where it lies.
    QTest::addColumn<QStringList>("programa");
    QTest::addColumn<QStringList>("enUsuario");
    QTest::addColumn<QStringList>("lista");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("leido"); // where the file read lies; "viejo" when none is

    using L = QStringList;
    const QString p = QStringLiteral("programa"), u = QStringLiteral("usuario"), nada = QStringLiteral("viejo");
    QTest::newRow("only the user's folder")
        << L{} << L{"ZXItaliano.lng"} << L{"ZXItaliano.lng"} << "ZXItaliano.lng" << u;
    QTest::newRow("no user's folder") << L{"ZXa.lng"} << L{} << L{"ZXa.lng"} << "ZXa.lng" << p;
    QTest::newRow("same name: the program's wins")
        << L{"ZXEnglish.lng"} << L{"ZXEnglish.lng"} << L{"ZXEnglish.lng"} << "ZXEnglish.lng" << p;
    QTest::newRow("both folders sorted together") << L{"ZXd.lng", "ZXb.lng"} << L{"ZXc.LNG", "ZXa.lng", "AZX.lng"}
                                                  << L{"ZXa.lng", "ZXb.lng", "ZXc.LNG", "ZXd.lng"} << "ZXc.LNG" << u;
    QTest::newRow("names that differ in case are two files")
        << L{"ZXIngles.lng"} << L{"zxingles.lng"} << L{"ZXIngles.lng", "zxingles.lng"} << "zxingles.lng" << u;
    QTest::newRow("exact case in the user's folder")
        << L{} << L{"ZXIngles.lng"} << L{"ZXIngles.lng"} << "zxingles.lng" << nada;
    QTest::newRow("a folder in the program's does not hide the user's file")
        << L{"ZXa.lng/"} << L{"ZXa.lng"} << L{"ZXa.lng"} << "ZXa.lng" << u;
    QTest::newRow("the user's own parent folder")
        << L{} << L{"ZXa.lng"} << L{"ZXa.lng"} << "../Zendrix/ZXa.lng" << nada;
    QTest::newRow("a link to a file of its own folder")
        << L{"ZXa.lng", "ZXb.lng>ZXa.lng"} << L{} << L{"ZXa.lng", "ZXb.lng"} << "ZXb.lng" << p;
    QTest::newRow("a link out of the program's folder does not hide the user's file")
        << L{"ZXa.lng>../datos/Zendrix/ZXa.lng"} << L{"ZXa.lng"} << L{"ZXa.lng"} << "ZXa.lng" << u;
    QTest::newRow("a link out of the user's folder")
        << L{"ZXa.lng"} << L{"ZXb.lng>../../programa/ZXa.lng"} << L{"ZXa.lng"} << "ZXb.lng" << nada;
}

// The user's folder adds files to the list and is read when the program's
// folder has no file of the name; the program's folder comes first.
void TestArchivoIdioma::carpetaDelUsuario()
{
    QFETCH(QStringList, programa);
    QFETCH(QStringList, enUsuario);
    QFETCH(QStringList, lista);
    QFETCH(QString, nombre);
    QFETCH(QString, leido);
    const auto sembrar = [](const QString &donde, const QStringList &nombres, const QString &quien) {
        QVERIFY(QDir().mkpath(donde));
        for (const QString &n : nombres)
            if (n.endsWith(QLatin1Char('/')))
                QVERIFY(QDir(donde).mkpath(n));
            else if (n.contains(QLatin1Char('>')))
                QVERIFY(QFile::link(QDir(donde).filePath(n.section(QLatin1Char('>'), 1)),
                                    QDir(donde).filePath(n.section(QLatin1Char('>'), 0, 0))));
            else
                escribir(QDir(donde).filePath(n),
                         "[LANGUAGE]\nLanguageName=" + quien.toLatin1() + "\n[STRINGS]\n1=" + quien.toLatin1() + "\n");
    };
    sembrar(carpeta(), programa, QStringLiteral("programa"));
    if (!enUsuario.isEmpty())
        sembrar(usuario(), enUsuario, QStringLiteral("usuario"));

    QCOMPARE(ArchivosIdioma(), lista);
    QCOMPARE(CargarArchivoIdioma(nombre), leido != QLatin1String("viejo"));
    QCOMPARE(Textos[1], leido);
    QCOMPARE(LeerCabecera(nombre).idioma, leido == QLatin1String("viejo") ? QString() : leido);
}

// The Spanish file that ships is the base translators copy: the built-in set itself.
void TestArchivoIdioma::espanolIncluidoEsElInterno()
{
    copiarIncluido(QStringLiteral("ZXEspañol.lng"));
    llenarCatalogo(QString());
    CargarIdiomaInterno();
    const auto nombres = NombresElementos;
    const auto textos = Textos;
    const QString colaborar = TextoColaborar;

    QVERIFY(CargarArchivoIdioma(QStringLiteral("ZXEspañol.lng")));
    QCOMPARE(NombresElementos, nombres);
    QCOMPARE(Textos, textos);
    QCOMPARE(TextoColaborar, colaborar);
    const CabeceraIdioma c = LeerCabecera(QStringLiteral("ZXEspañol.lng"));
    QCOMPARE(c.idioma, QStringLiteral("Spanish"));
    QCOMPARE(c.fecha, QStringLiteral("22/08/03"));
    QCOMPARE(c.traductor, QStringLiteral(ZENDRIX_AUTOR));
    QVERIFY(c.esperando.startsWith(QStringLiteral("Estoy esperando vuestras traducciones.")));
}

// English has a text wherever the built-in set has one, and every element name.
void TestArchivoIdioma::inglesIncluidoCompleto()
{
    copiarIncluido(QStringLiteral("ZXEnglish.lng"));
    llenarCatalogo(QString());
    CargarIdiomaInterno();
    const auto espanol = Textos;

    QVERIFY(CargarArchivoIdioma(QStringLiteral("ZXEnglish.lng")));
    for (int n = 1; n <= UltimoTexto; ++n)
        if (!espanol[std::size_t(n)].isEmpty())
            QVERIFY2(!Textos[std::size_t(n)].isEmpty(), qPrintable(QString::number(n)));
    for (int n = 1; n <= UltimoElemento; ++n)
        QCOMPARE(NombresElementos[std::size_t(n)].isEmpty(), n == 113);
    QCOMPARE(NombresElementos[1], QStringLiteral("Hydrogen"));
    QCOMPARE(NombresElementos[110], QStringLiteral("Ununnilium"));
    QCOMPARE(NombresElementos[111], QStringLiteral("Unununium"));
    QCOMPARE(NombresElementos[112], QStringLiteral("Ununbium"));
    QCOMPARE(NombresElementos[114], QStringLiteral("Ununquadium"));
    QCOMPARE(Textos[22], QStringLiteral("PRINT"));
    QCOMPARE(Textos[130], QStringLiteral("Point\"0\""));
    QVERIFY(TextoColaborar.contains(QStringLiteral(ZENDRIX_WEB)));
    QCOMPARE(LeerCabecera(QStringLiteral("ZXEnglish.lng")).idioma, QStringLiteral("English"));
}

// The sections and keys of a language file as written, in order, and the text
// before the first section.
struct Claves
{
    QByteArray instrucciones;
    QStringList claves; // "SECTION/key"
};

Claves clavesDe(const QByteArray &bytes)
{
    Claves c;
    QString seccion;
    for (const QByteArray &linea : bytes.split('\n')) {
        const QByteArray l = linea.trimmed();
        if (l.startsWith('[') && l.endsWith(']'))
            seccion = QString::fromLatin1(l.mid(1, l.size() - 2));
        else if (seccion.isEmpty())
            c.instrucciones += l;
        else if (l.contains('='))
            c.claves << seccion + QLatin1Char('/') + QString::fromLatin1(l.left(l.indexOf('=')));
    }
    return c;
}

QByteArray leerFuente(const QString &nombre)
{
    QFile f(QDir(QStringLiteral(CARPETA_FUENTE_IDIOMAS)).filePath(nombre));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TestArchivoIdioma::incluidoEnRegla_data()
{
    QTest::addColumn<QString>("nombre");
    for (const QString &nombre : prueba::idiomasIncluidos())
        QTest::newRow(qPrintable(nombre)) << nombre;
}

// Every language file that ships has the base file's keys, no more and no
// fewer, a text wherever the base has one, instructions and a header. A file
// whose language Windows-1252 can write is Windows-1252 text with CRLF line
// ends, not UTF-8 and with no byte the code page leaves unassigned; a file in
// another script is UTF-8 without a mark, with LF line ends, and is read as
// such.
void TestArchivoIdioma::incluidoEnRegla()
{
    QFETCH(QString, nombre);
    const QByteArray bytes = leerFuente(nombre);
    QVERIFY(!bytes.isEmpty());
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString comoUtf8 = utf8.decode(bytes);
    const bool enUtf8 = !utf8.hasError() && comoUtf8.size() != bytes.size();
    if (enUtf8) {
        QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "UTF-8 with a mark");
        QStringEncoder occidental("windows-1252");
        QStringDecoder deVuelta("windows-1252");
        if (occidental.isValid() && deVuelta.isValid())
            QVERIFY2(deVuelta.decode(occidental.encode(comoUtf8)) != comoUtf8,
                     "UTF-8, though Windows-1252 writes every letter of it");
    } else {
        for (const char sinAsignar : {'\x81', '\x8D', '\x8F', '\x90', '\x9D'})
            QVERIFY2(!bytes.contains(sinAsignar), qPrintable(QStringLiteral("byte %1 at %2")
                                                                 .arg(uchar(sinAsignar), 0, 16)
                                                                 .arg(bytes.indexOf(sinAsignar))));
    }
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const uchar b = uchar(bytes[i]);
        const bool finDeLinea = enUtf8 ? b == '\n'
                                       : (b == '\r' && bytes.mid(i + 1, 1) == "\n") ||
                                             (b == '\n' && i > 0 && bytes[i - 1] == '\r');
        QVERIFY2(b >= 0x20 || finDeLinea, qPrintable(QStringLiteral("control byte %1 at %2").arg(b, 0, 16).arg(i)));
    }

    const Claves base = clavesDe(leerFuente(QString::fromUtf8("ZXEspañol.lng")));
    const Claves claves = clavesDe(bytes);
    QVERIFY(!claves.instrucciones.isEmpty());
    QStringList faltan;
    for (const QString &c : base.claves)
        if (!claves.claves.contains(c))
            faltan << c;
    QVERIFY2(faltan.isEmpty(), qPrintable(QStringLiteral("missing: ") + faltan.join(QLatin1Char(' '))));
    QStringList sobran = claves.claves;
    for (const QString &c : base.claves)
        sobran.removeOne(c);
    QVERIFY2(sobran.isEmpty(), qPrintable(QStringLiteral("extra or repeated: ") + sobran.join(QLatin1Char(' '))));

    Perfil::Pedido todas;
    for (const QString &c : base.claves)
        todas[c.section(QLatin1Char('/'), 0, 0).toCaseFolded()].insert(c.section(QLatin1Char('/'), 1).toCaseFolded());
    const Perfil espanol = Perfil::DesdeBytes(leerFuente(QString::fromUtf8("ZXEspañol.lng")), todas);
    const Perfil archivo = Perfil::DesdeBytes(bytes, todas);
    QCOMPARE(archivo.CodificacionLeida(), enUtf8 ? Codificacion::Utf8 : Codificacion::Windows1252);
    for (const QString &c : base.claves) {
        const QString seccion = c.section(QLatin1Char('/'), 0, 0);
        const QString clave = c.section(QLatin1Char('/'), 1);
        if (!espanol.Clave(seccion, clave).isEmpty())
            QVERIFY2(!archivo.Clave(seccion, clave).isEmpty(), qPrintable(c));
    }
    QVERIFY(archivo.Clave(QStringLiteral("LANGUAGE"), QStringLiteral("Collaborate")).contains("@ZENDRIX_WEB@"));
}

QTEST_GUILESS_MAIN(TestArchivoIdioma)
#include "tst_archivoidioma.moc"
