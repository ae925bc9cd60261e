// Language files in any encoding: UTF-16 and UTF-8 by their byte-order mark,
// UTF-8 without one, Windows-1252 otherwise; broken text read to a defined
// result; values cut and files bounded in characters whatever the encoding;
// the files that ship read the same in every encoding as in their own.

#include "language/Ajustes.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"
#include "language/Perfil.h"

#include "IdiomasIncluidos.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(Codificacion)

namespace {

// The text as a file in that encoding, with its mark where it has one. For
// Windows-1252 every character must be one of Latin-1.
QByteArray codificar(const QString &texto, Codificacion codificacion)
{
    switch (codificacion) {
    case Codificacion::Windows1252:
        return texto.toLatin1();
    case Codificacion::Utf8:
        return texto.toUtf8();
    case Codificacion::Utf8ConMarca:
        return "\xEF\xBB\xBF" + texto.toUtf8();
    case Codificacion::Utf16LE:
        return "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(texto));
    case Codificacion::Utf16BE:
        return "\xFE\xFF" + QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(texto));
    }
    return {};
}

const char *nombreDe(Codificacion c)
{
    switch (c) {
    case Codificacion::Windows1252:
        return "Windows-1252";
    case Codificacion::Utf8:
        return "UTF-8";
    case Codificacion::Utf8ConMarca:
        return "UTF-8 with mark";
    case Codificacion::Utf16LE:
        return "UTF-16LE";
    case Codificacion::Utf16BE:
        return "UTF-16BE";
    }
    return "";
}

constexpr Codificacion conMarcaOUtf8[] = {Codificacion::Utf8, Codificacion::Utf8ConMarca, Codificacion::Utf16LE,
                                          Codificacion::Utf16BE};

QString unidad(char16_t c)
{
    return QString(QChar(c));
}

const QString griego = QString::fromUtf8("Ωμέγα");
const QString risa = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character outside the BMP: a surrogate pair
const QString sustituto = unidad(QChar::ReplacementCharacter);

struct Catalogo
{
    std::array<QString, UltimoElemento + 1> nombres;
    std::array<QString, UltimoTexto + 1> textos;
    std::array<QString, UltimoMensaje + 1> mensajes;
    QString colaborar;
    bool operator==(const Catalogo &) const = default;
};

Catalogo catalogo()
{
    return {NombresElementos, Textos, Mensajes, TextoColaborar};
}

} // namespace

class TestCodificacion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void lectura_data();
    void lectura();
    void parPartidoEntreBloques();
    void corteEnCaracteres_data();
    void corteEnCaracteres();
    void tamanoEnCaracteres_data();
    void tamanoEnCaracteres();
    void incluidosEnCualquierCodificacion_data();
    void incluidosEnCualquierCodificacion();

private:
    QString ruta(const QString &nombre) const { return m_dir.filePath(QStringLiteral("programa/") + nombre); }
    void escribir(const QString &nombre, const QByteArray &bytes);

    QTemporaryDir m_dir;
};

void TestCodificacion::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("ajustes")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("datos"))));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("programa"))));
    PonerCarpetaPrograma(m_dir.filePath(QStringLiteral("programa")));
}

void TestCodificacion::init()
{
    for (const QString &n : QDir(m_dir.filePath(QStringLiteral("programa"))).entryList(QDir::Files))
        QVERIFY(QFile::remove(ruta(n)));
}

void TestCodificacion::escribir(const QString &nombre, const QByteArray &bytes)
{
    QFile f(ruta(nombre));
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(nombre));
    QCOMPARE(f.write(bytes), bytes.size());
}

void TestCodificacion::lectura_data()
{
    QTest::addColumn<QByteArray>("archivo");
    QTest::addColumn<Codificacion>("codificacion");
    QTest::addColumn<QString>("k"); // the values of k and j in section S
    QTest::addColumn<QString>("j");

    const auto s = [](const QString &k, const QString &j) { return "[S]\r\nk=" + k + "\r\nj=" + j + "\r\n"; };
    for (const Codificacion c : conMarcaOUtf8) {
        QTest::addRow("%s", nombreDe(c)) << codificar(s(griego, risa), c) << c << griego << risa;
        QTest::addRow("%s, ASCII alone", nombreDe(c))
            << codificar(s("a", "b"), c) << (c == Codificacion::Utf8 ? Codificacion::Windows1252 : c)
            << QStringLiteral("a") << QStringLiteral("b");
        // Only the file's first mark is a mark: further on, U+FEFF is a character.
        QTest::addRow("%s, U+FEFF at a line's start", nombreDe(c))
            << codificar("[S]\r\n" + unidad(0xFEFF) + "k=a\r\nj=" + unidad(0xFEFF) + "b\r\n", c) << c << QString()
            << unidad(0xFEFF) + "b";
        if (c != Codificacion::Utf8)
            QTest::addRow("%s, two marks", nombreDe(c))
                << codificar(unidad(0xFEFF) + s("a", "b"), c) << c << QString() << QString();
    }
    QTest::newRow("Windows-1252") << QByteArray("[S]\r\nk=Espa\xF1ol \xBA\x80\r\nj=\xA0x\xA0\r\n")
                                  << Codificacion::Windows1252 << QString::fromUtf8("Español º€")
                                  << QString::fromUtf8("\u00A0x\u00A0");
    // One sequence that is not UTF-8 anywhere, even past the keys asked for,
    // makes the whole file Windows-1252.
    QTest::newRow("not UTF-8 in a later line")
        << "[S]\r\nk=" + griego.toUtf8() + "\r\nj=Espa\xF1ol\r\n"
        << Codificacion::Windows1252 << DesdeAnsi(griego.toUtf8()) << QString::fromUtf8("Español");
    QTest::newRow("not UTF-8 in a later section")
        << "[S]\r\nk=" + griego.toUtf8() + "\r\nj=b\r\n[T]\r\nk=\xF1\r\n"
        << Codificacion::Windows1252 << DesdeAnsi(griego.toUtf8()) << QStringLiteral("b");
    QTest::newRow("a UTF-8 sequence cut by the line end")
        << QByteArray("[S]\r\nk=\xCE\xA9\xCE\r\nj=b\r\n") << Codificacion::Windows1252 << QString::fromUtf8("Î©Î")
        << QStringLiteral("b");
    QTest::newRow("an encoded surrogate is not UTF-8")
        << QByteArray("[S]\r\nk=\xED\xA0\x80\r\nj=b\r\n") << Codificacion::Windows1252 << QString::fromUtf8("í\u00A0€")
        << QStringLiteral("b");
    // With the mark, what is not UTF-8 reads as U+FFFD and no line end is lost.
    QTest::newRow("UTF-8 with mark, broken sequences")
        << QByteArray("\xEF\xBB\xBF[S]\r\nk=a\xCE\r\nj=b\xFF\xFE\x80"
                      "c\r\n")
        << Codificacion::Utf8ConMarca << "a" + sustituto << "b" + sustituto + sustituto + sustituto + "c";
    QTest::newRow("UTF-8 with mark, a broken sequence before the last line end")
        << QByteArray("\xEF\xBB\xBF[S]\r\nj=b\r\nk=a\xE2\x82\n") << Codificacion::Utf8ConMarca
        << "a" + sustituto + sustituto << QStringLiteral("b");
    for (const Codificacion c : {Codificacion::Utf16LE, Codificacion::Utf16BE}) {
        QTest::addRow("%s of odd length: the last byte is not read", nombreDe(c))
            << codificar("[S]\r\nk=a\r\nj=xy", c) + "z" << c << QStringLiteral("a") << QStringLiteral("xy");
        QTest::addRow("%s, lone high surrogate", nombreDe(c))
            << codificar(s("a" + unidad(0xD83D) + "b", "c"), c) << c << "a" + sustituto + "b" << QStringLiteral("c");
        QTest::addRow("%s, lone low surrogate", nombreDe(c))
            << codificar(s(unidad(0xDE00) + "a", "c"), c) << c << sustituto + "a" << QStringLiteral("c");
        QTest::addRow("%s, high surrogate before the line end", nombreDe(c))
            << codificar(s("a" + unidad(0xD83D), "c"), c) << c << "a" + sustituto << QStringLiteral("c");
        QTest::addRow("%s, high surrogate as the last unit", nombreDe(c))
            << codificar("[S]\r\nj=c\r\nk=a" + unidad(0xD83D), c) << c << "a" + sustituto << QStringLiteral("c");
        QTest::addRow("%s, NUL ends the line", nombreDe(c))
            << codificar(s(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"), "c"), c) << c << QStringLiteral("ab")
            << QStringLiteral("c");
        QTest::addRow("%s, the mark alone", nombreDe(c)) << codificar(QString(), c) << c << QString() << QString();
    }
    // Saved as UTF-16 without a mark, a file is 8-bit text whose every line
    // ends at its first NUL: nothing can be read from it.
    QTest::newRow("UTF-16 without a mark") << codificar(s("a", "b"), Codificacion::Utf16LE).sliced(2)
                                           << Codificacion::Windows1252 << QString() << QString();
}

// Read from the file and from its bytes alike.
void TestCodificacion::lectura()
{
    QFETCH(QByteArray, archivo);
    QFETCH(Codificacion, codificacion);
    QFETCH(QString, k);
    QFETCH(QString, j);
    escribir(QStringLiteral("ZXPrueba.lng"), archivo);
    const Perfil::Pedido pedido{{QStringLiteral("s"), {QStringLiteral("k"), QStringLiteral("j")}}};
    for (const Perfil &perfil :
         {Perfil::Leer(ruta(QStringLiteral("ZXPrueba.lng")), pedido), Perfil::DesdeBytes(archivo, pedido)}) {
        QCOMPARE(perfil.CodificacionLeida(), codificacion);
        QCOMPARE(perfil.Clave(QStringLiteral("S"), QStringLiteral("k")), k);
        QCOMPARE(perfil.Clave(QStringLiteral("S"), QStringLiteral("j")), j);
    }
}

// The reader decodes UTF-16 in blocks of 16 KB: a pair whose halves fall in
// two blocks, or a value that begins in one and ends in the next, reads whole.
void TestCodificacion::parPartidoEntreBloques()
{
    for (int ajuste = -3; ajuste <= 3; ++ajuste) {
        // The value begins 16,380 bytes in, give or take six: one of its pairs
        // meets the end of the first block at either of its halves.
        const QString delante =
            QStringLiteral("[S]\r\n;") + QString(8180 - 2 + ajuste, u'x') + QStringLiteral("\r\nk=");
        QString valor;
        for (int n = 0; n < 20; ++n)
            valor += risa + unidad(u'a' + n);
        for (const Codificacion c : {Codificacion::Utf16LE, Codificacion::Utf16BE}) {
            const QByteArray bytes = codificar(delante + valor + "\r\n", c);
            const Perfil perfil = Perfil::DesdeBytes(bytes, {{QStringLiteral("s"), {QStringLiteral("k")}}});
            QVERIFY2(perfil.Clave(QStringLiteral("S"), QStringLiteral("k")) == valor,
                     qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(nombreDe(c))).arg(ajuste)));
        }
    }
}

void TestCodificacion::corteEnCaracteres_data()
{
    QTest::addColumn<QString>("clave");
    QTest::addColumn<QString>("valor");
    QTest::addColumn<QString>("leido");

    const auto repetir = [](const QString &t, int n) { return t.repeated(n); };
    const QString alfa = QString::fromUtf8("α");
    QTest::newRow("254 Greek letters kept") << "k" << repetir(alfa, 254) << repetir(alfa, 254);
    QTest::newRow("300 Greek letters cut to 254") << "k" << repetir(alfa, 300) << repetir(alfa, 254);
    QTest::newRow("a pair that ends at 254 kept")
        << "k" << QString(252, u'x') + risa + "y" << QString(252, u'x') + risa;
    QTest::newRow("a pair across 254 left out whole") << "k" << QString(253, u'x') + risa + "y" << QString(253, u'x');
    QTest::newRow("1,200 Greek letters of Collaborate cut to 999")
        << "Collaborate" << repetir(alfa, 1200) << repetir(alfa, 999);
    QTest::newRow("a pair across 999 of Collaborate left out whole")
        << "Collaborate" << QString(998, u'x') + risa << QString(998, u'x');
    QTest::newRow("pairs alone") << "k" << repetir(risa, 200) << repetir(risa, 127);
}

// 254 characters (999 for Collaborate) in every encoding, never half a pair:
// a Greek letter is two bytes of UTF-8, a pair four bytes of either.
void TestCodificacion::corteEnCaracteres()
{
    QFETCH(QString, clave);
    QFETCH(QString, valor);
    QFETCH(QString, leido);
    const QString seccion = clave == QLatin1String("k") ? QStringLiteral("S") : QStringLiteral("LANGUAGE");
    for (const Codificacion c : conMarcaOUtf8) {
        const QString archivo = ruta(QStringLiteral("ZXLargo.lng"));
        escribir(QStringLiteral("ZXLargo.lng"), codificar("[" + seccion + "]\r\n" + clave + "=" + valor + "\r\n", c));
        QVERIFY2(LeerClave(archivo, seccion, clave) == leido, nombreDe(c));
    }
}

void TestCodificacion::tamanoEnCaracteres_data()
{
    QTest::addColumn<Codificacion>("codificacion");
    QTest::addColumn<int>("demas"); // characters beyond the bound
    QTest::addColumn<QString>("relleno");
    const QString alfa = QString::fromUtf8("α");
    for (const Codificacion c : conMarcaOUtf8)
        for (const int demas : {0, 1}) {
            const QString relleno = c == Codificacion::Utf16LE || c == Codificacion::Utf16BE ? "x" : alfa;
            QTest::addRow("%s, %s", nombreDe(c), demas ? "one character more" : "at the bound")
                << c << demas << relleno;
        }
}

// The bound is in characters, the mark left out: 8 MB of UTF-16 or of Greek
// UTF-8 is a language file, one character more is not.
void TestCodificacion::tamanoEnCaracteres()
{
    QFETCH(Codificacion, codificacion);
    QFETCH(int, demas);
    QFETCH(QString, relleno);
    const QString texto = QStringLiteral("[STRINGS]\r\n1=a\r\n;");
    const QByteArray bytes =
        codificar(texto + relleno.repeated(Perfil::TamanoMaximo - texto.size() + demas), codificacion);
    escribir(QStringLiteral("ZXGrande.lng"), bytes);
    QVERIFY(bytes.size() > Perfil::TamanoMaximo + 1);
    Textos[1] = QStringLiteral("antes");

    QCOMPARE(ArchivosIdioma().contains(QStringLiteral("ZXGrande.lng")), !demas);
    QCOMPARE(CargarArchivoIdioma(QStringLiteral("ZXGrande.lng")), !demas);
    QCOMPARE(Textos[1], demas ? QStringLiteral("antes") : QStringLiteral("a"));
    QCOMPARE(LeerClave(ruta(QStringLiteral("ZXGrande.lng")), QStringLiteral("STRINGS"), QStringLiteral("1")),
             demas ? QString() : QStringLiteral("a"));
}

void TestCodificacion::incluidosEnCualquierCodificacion_data()
{
    QTest::addColumn<QString>("nombre");
    for (const QString &n : prueba::idiomasIncluidos())
        QTest::newRow(qPrintable(n)) << n;
}

// The files that ship are Windows-1252, or UTF-8 for scripts that
// Windows-1252 cannot write, and read as such; their text saved in any other
// encoding fills the catalogue and the header exactly as they do.
// Decoded by the system's own converter, so that reading them is held to it.
void TestCodificacion::incluidosEnCualquierCodificacion()
{
    QFETCH(QString, nombre);
    QStringDecoder sistema("windows-1252");
    if (!sistema.isValid())
        QSKIP("this Qt has no Windows-1252 decoder");
    QFile incluido(QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(nombre));
    QVERIFY(incluido.open(QIODevice::ReadOnly));
    const QByteArray bytes = incluido.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString comoUtf8 = utf8.decode(bytes);
    const bool enUtf8 = !utf8.hasError() && comoUtf8.size() != bytes.size();
    const QString texto = enUtf8 ? comoUtf8 : sistema.decode(bytes);
    QVERIFY(!sistema.hasError());

    escribir(nombre, bytes);
    QCOMPARE(Perfil::Leer(ruta(nombre), PedidoIdioma()).CodificacionLeida(),
             enUtf8 ? Codificacion::Utf8 : Codificacion::Windows1252);
    QVERIFY(CargarArchivoIdioma(nombre));
    const Catalogo original = catalogo();
    const CabeceraIdioma cabecera = LeerCabecera(nombre);
    QVERIFY(!cabecera.idioma.isEmpty());

    for (const Codificacion c : conMarcaOUtf8) {
        escribir(QStringLiteral("ZXCopia.lng"), codificar(texto, c));
        const bool ascii = QStringView(texto).toLatin1().size() == texto.toUtf8().size();
        QCOMPARE(Perfil::Leer(ruta(QStringLiteral("ZXCopia.lng")), PedidoIdioma()).CodificacionLeida(),
                 c == Codificacion::Utf8 && ascii ? Codificacion::Windows1252 : c);
        Textos.fill(QString());
        QVERIFY(CargarArchivoIdioma(QStringLiteral("ZXCopia.lng")));
        QVERIFY2(catalogo() == original, nombreDe(c));
        const CabeceraIdioma copia = LeerCabecera(QStringLiteral("ZXCopia.lng"));
        QVERIFY2(copia.idioma == cabecera.idioma && copia.traductor == cabecera.traductor &&
                     copia.fecha == cabecera.fecha && copia.comentarios == cabecera.comentarios &&
                     copia.esperando == cabecera.esperando,
                 nombreDe(c));
    }
}

QTEST_GUILESS_MAIN(TestCodificacion)
#include "tst_codificacion.moc"
