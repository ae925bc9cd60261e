// Checking a language file: each kind of problem named once, on its key and
// line, in every encoding and with every kind of line end; what the program
// lets a file leave out is no problem; every shipped file is clean.

#include "language/Catalogo.h"
#include "language/ComprobarIdioma.h"
#include "language/Perfil.h"

#include "IdiomasIncluidos.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(Codificacion)
Q_DECLARE_METATYPE(ProblemaIdioma::Tipo)

namespace {

using Lineas = QStringList;
using Cambio = std::function<void(Lineas &)>;

// The built-in Spanish as the build places it, line by line.
Lineas espanol()
{
    QFile f(QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(QStringLiteral("ZXEspañol.lng")));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return DesdeAnsi(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
}

// The index of the line "clave=..." in a section, or of the section's line
// when clave is empty; -1 for none.
qsizetype indice(const Lineas &lineas, const QString &seccion, const QString &clave = QString())
{
    const qsizetype s = lineas.indexOf(QLatin1Char('[') + seccion + QLatin1Char(']'));
    if (s < 0 || clave.isEmpty())
        return s;
    for (qsizetype i = s + 1; i < lineas.size() && !lineas[i].startsWith(QLatin1Char('[')); ++i)
        if (lineas[i].startsWith(clave + QLatin1Char('=')))
            return i;
    return -1;
}

Cambio quitar(const QString &seccion, const QString &clave)
{
    return [=](Lineas &l) { l.removeAt(indice(l, seccion, clave)); };
}

Cambio poner(const QString &seccion, const QString &clave, const QString &valor)
{
    return [=](Lineas &l) {
        const qsizetype i = indice(l, seccion, clave);
        if (i >= 0)
            l[i] = clave + QLatin1Char('=') + valor;
        else
            l.insert(indice(l, seccion) + 1, clave + QLatin1Char('=') + valor);
    };
}

Cambio alFinal(const QStringList &mas)
{
    return [=](Lineas &l) { l += mas; };
}

QByteArray codificar(const QString &texto, Codificacion codificacion)
{
    switch (codificacion) {
    case Codificacion::Windows1252:
        return QStringEncoder("windows-1252").encode(texto);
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

} // namespace

class tst_ComprobarIdioma : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString escribir(const QByteArray &bytes)
    {
        const QString ruta = m_dir.filePath(QStringLiteral("ZXPrueba.lng"));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return {};
        return ruta;
    }

private slots:
    void initTestCase() { QVERIFY(!espanol().isEmpty()); }

    void incluidosLimpios_data()
    {
        QTest::addColumn<QString>("nombre");
        for (const QString &n : prueba::idiomasIncluidos())
            QTest::newRow(qPrintable(n)) << n;
    }

    void incluidosLimpios()
    {
        QFETCH(QString, nombre);
        const auto c = ComprobarIdioma(QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(nombre));
        QVERIFY(c);
        QStringList problemas;
        for (const ProblemaIdioma &p : c->problemas)
            problemas << DescribirProblema(p);
        QCOMPARE(problemas, QStringList());
        QVERIFY(!c->nombre.isEmpty());
    }

    // One broken thing in an otherwise complete file: one problem, on its
    // key and on its line where the file has one.
    void unProblema_data()
    {
        QTest::addColumn<Cambio>("cambio");
        QTest::addColumn<ProblemaIdioma::Tipo>("tipo");
        QTest::addColumn<QString>("seccion");
        QTest::addColumn<QString>("clave");
        QTest::addColumn<bool>("conLinea");
        using T = ProblemaIdioma::Tipo;
        const auto fila = [](const char *nombre, const Cambio &cambio, T tipo, const QString &seccion,
                             const QString &clave, bool conLinea) {
            QTest::newRow(nombre) << cambio << tipo << seccion << clave << conLinea;
        };
        const QString cabecera = QStringLiteral("LANGUAGE"), elementos = QStringLiteral("ELEMENTS"),
                      textos = QStringLiteral("STRINGS"), mensajes = QStringLiteral("MESSAGES");
        const QString largo(255, u'x');
        fila("text missing", quitar(textos, "22"), T::Falta, textos, "22", false);
        fila("name missing", quitar(elementos, "59"), T::Falta, elementos, "59", false);
        fila("header key missing", quitar(cabecera, "Waiting"), T::Falta, cabecera, "Waiting", false);
        const QString trasElUltimo = QString::number(UltimoTexto + 1);
        fila("number past the last text", poner(textos, trasElUltimo, "x"), T::Desconocida, textos, trasElUltimo, true);
        fila("leading zero", poner(elementos, "01", "x"), T::Desconocida, elementos, "01", true);
        fila("header key unknown", poner(cabecera, "Author", "x"), T::Desconocida, cabecera, "Author", true);
        fila("message past the last", poner(mensajes, "9", "x"), T::Desconocida, mensajes, "9", true);
        fila("section unknown", alFinal({"[STRING]", "22=IMPRIMIR"}), T::SeccionDesconocida, "STRING", "", true);
        fila("text empty", poner(textos, "22", ""), T::Vacia, textos, "22", true);
        fila("quotes around nothing", poner(textos, "22", "\"\""), T::Vacia, textos, "22", true);
        fila("name of blanks", poner(elementos, "1", "  "), T::Vacia, elementos, "1", true);
        fila("header empty", poner(cabecera, "LanguageName", ""), T::Vacia, cabecera, "LanguageName", true);
        fila("text of 255", poner(textos, "22", largo), T::Cortada, textos, "22", true);
        fila("header of 255", poner(cabecera, "Comments", largo), T::Cortada, cabecera, "Comments", true);
        fila("Collaborate of 1000", poner(cabecera, "Collaborate", QString(1000, u'x')), T::Cortada, cabecera,
             "Collaborate", true);
    }

    void unProblema()
    {
        QFETCH(Cambio, cambio);
        QFETCH(ProblemaIdioma::Tipo, tipo);
        QFETCH(QString, seccion);
        QFETCH(QString, clave);
        QFETCH(bool, conLinea);
        Lineas lineas = espanol();
        cambio(lineas);
        const qsizetype linea = conLinea ? indice(lineas, seccion, clave) + 1 : 0;
        const auto c = ComprobarIdioma(escribir(codificar(lineas.join("\r\n"), Codificacion::Windows1252)));
        QVERIFY(c);
        QCOMPARE(c->problemas.size(), 1);
        const ProblemaIdioma &p = c->problemas.first();
        QCOMPARE(p.tipo, tipo);
        QCOMPARE(p.seccion, seccion);
        QCOMPARE(p.clave, clave);
        QCOMPARE(p.linea, linea);
        QVERIFY(DescribirProblema(p).contains(QLatin1Char('[') + seccion + QLatin1Char(']')));
    }

    // What a file may leave out or write its own way is not a problem.
    void sinProblema_data()
    {
        QTest::addColumn<Cambio>("cambio");
        QTest::newRow("text 20 empty, as in Spanish") << poner("STRINGS", "20", "");
        QTest::newRow("text 20 missing") << quitar("STRINGS", "20");
        QTest::newRow("a text of 254") << poner("STRINGS", "22", QString(254, u'x'));
        QTest::newRow("Collaborate of 999") << poner("LANGUAGE", "Collaborate", QString(999, u'x'));
        QTest::newRow("no messages") << Cambio([](Lineas &l) { l = l.mid(0, indice(l, QStringLiteral("MESSAGES"))); });
        QTest::newRow("a text without built-in one") << poner("STRINGS", "13", "x");
        QTest::newRow("element 113") << poner("ELEMENTS", "113", "x");
        QTest::newRow("names in small letters") << Cambio([](Lineas &l) {
            l[indice(l, "STRINGS")] = "[strings]";
            l[indice(l, "LANGUAGE", "LanguageName")].replace("LanguageName", "languagename");
        });
        QTest::newRow("a section repeated, unread") << alFinal({"[STRINGS]", "22=", "999=x", "[LANGUAGE]"});
        QTest::newRow("a key repeated, unread") << alFinal({"[MESSAGES]", "1=x"});
    }

    void sinProblema()
    {
        QFETCH(Cambio, cambio);
        Lineas lineas = espanol();
        cambio(lineas);
        const auto c = ComprobarIdioma(escribir(codificar(lineas.join("\r\n"), Codificacion::Windows1252)));
        QVERIFY(c);
        QStringList problemas;
        for (const ProblemaIdioma &p : c->problemas)
            problemas << DescribirProblema(p);
        QCOMPARE(problemas, QStringList());
    }

    // The encoding named as the reader detected it, and a line counted as an
    // editor counts it whatever ends the lines.
    void codificacionYLinea_data()
    {
        QTest::addColumn<Codificacion>("codificacion");
        QTest::addColumn<QString>("fin");
        QTest::addColumn<QString>("nombre");
        const std::pair<const char *, QString> fines[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
        const std::pair<Codificacion, const char *> codificaciones[] = {
            {Codificacion::Windows1252, "Windows-1252"},
            {Codificacion::Utf8, "UTF-8"},
            {Codificacion::Utf8ConMarca, "UTF-8 with byte-order mark"},
            {Codificacion::Utf16LE, "UTF-16 LE"},
            {Codificacion::Utf16BE, "UTF-16 BE"}};
        for (const auto &[c, nombre] : codificaciones)
            for (const auto &[fin, texto] : fines)
                QTest::addRow("%s, %s", nombre, fin) << c << texto << QString::fromLatin1(nombre);
    }

    void codificacionYLinea()
    {
        QFETCH(Codificacion, codificacion);
        QFETCH(QString, fin);
        QFETCH(QString, nombre);
        Lineas lineas = espanol();
        poner("STRINGS", "22", "")(lineas);
        const auto c = ComprobarIdioma(escribir(codificar(lineas.join(fin), codificacion)));
        QVERIFY(c);
        QCOMPARE(NombreCodificacion(c->codificacion), nombre);
        QCOMPARE(c->nombre, QStringLiteral("Spanish"));
        QCOMPARE(c->problemas.size(), 1);
        QCOMPARE(c->problemas.first().linea, indice(lineas, "STRINGS", "22") + 1);
    }

    void ilegible()
    {
        QVERIFY(!ComprobarIdioma(m_dir.filePath(QStringLiteral("ZXNinguno.lng"))));
        QVERIFY(!ComprobarIdioma(m_dir.path()));
    }
};

QTEST_GUILESS_MAIN(tst_ComprobarIdioma)
#include "tst_comprobaridioma.moc"
