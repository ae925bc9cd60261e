// zendrix --check-language run as a translator runs it, with no display:
// every shipped file is clean; a file with one fault names that fault once
// and ends with status 1; a file that cannot be read, or a wrong command
// line, ends with status 2 and a line on standard error. The stored language
// choice is left as it was.

#include "IdiomasIncluidos.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

using Cambio = std::function<void(QStringList &)>;

// Path of the program under test, fixed at build time; the language files are looked for in its
// folder.
const QString programa = QStringLiteral(PROGRAMA);

// The English file as the build places it, line by line.
QStringList ingles()
{
    QFile f(QDir(QFileInfo(programa).path()).filePath(QStringLiteral("ZXEnglish.lng")));
    // An unreadable file gives an empty list, which initTestCase turns into a failure before any
    // row relies on it.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Carriage returns are stripped so the lines compare the same whether the file ends its lines
    // with CR LF or LF. A final newline leaves an empty last entry, which escribir's join turns
    // back into that newline.
    return QString::fromLatin1(f.readAll()).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
}

// The line "clave=..." of a section.
qsizetype indice(const QStringList &lineas, const QString &seccion, const QString &clave)
{
    // The scan starts just below the header and stops at the next line that opens with '['. With
    // no header, indexOf gives -1, so i starts at 0 and the test i > 0 ends the loop at once.
    for (qsizetype i = lineas.indexOf(QLatin1Char('[') + seccion + QLatin1Char(']')) + 1;
         i > 0 && i < lineas.size() && !lineas[i].startsWith(QLatin1Char('[')); ++i)
        if (lineas[i].startsWith(clave + QLatin1Char('=')))
            return i;
    return -1;
}

Cambio poner(const QString &seccion, const QString &clave, const QString &valor)
{
    // The arguments are captured by value, so the change can run long after poner returns.
    return [=](QStringList &l) { l[indice(l, seccion, clave)] = clave + QLatin1Char('=') + valor; };
}

// estado stays -1 when ejecutar gives up, so any check of the status fails.
struct Salida
{
    int estado = -1;
    QString salida;
    QString errores;
};

} // namespace

class e2e_Comprobar : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // The program with no display of any kind, settings and data in a
    // temporary folder.
    Salida ejecutar(const QStringList &argumentos)
    {
        // The display variables are removed from a copy of this process's environment, so the
        // program cannot reach a screen. The XDG variables send its settings and data into m_dir.
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char *v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            entorno.remove(QLatin1String(v));
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.filePath(QStringLiteral("config")));
        entorno.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.filePath(QStringLiteral("datos")));
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(programa, argumentos);
        // A run that outlasts 120 s or crashes returns the default Salida.
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit)
            return {};
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QString escribir(const QStringList &lineas)
    {
        const QString ruta = m_dir.filePath(QStringLiteral("ZXPrueba.lng"));
        QFile f(ruta);
        const QByteArray bytes = lineas.join(QLatin1Char('\n')).toUtf8();
        // An open or short write returns an empty path, which the program then gets as its file
        // argument.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            return {};
        return ruta;
    }

private slots:
    void initTestCase() { QVERIFY(!ingles().isEmpty()); }

    void incluidos_data()
    {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QString>("codificacion");
        for (const QString &n : prueba::idiomasIncluidos()) {
            // Only the Russian and Greek files are expected to report UTF-8; every other file is
            // expected to report Windows-1252.
            const bool utf8 = n == QString::fromUtf8("ZXРусский.lng") || n == QString::fromUtf8("ZXΕλληνικά.lng");
            QTest::newRow(qPrintable(n)) << n << (utf8 ? "UTF-8" : "Windows-1252");
        }
    }

    void incluidos()
    {
        QFETCH(QString, nombre);
        QFETCH(QString, codificacion);
        const Salida s =
            ejecutar({QStringLiteral("--check-language"), QDir(QFileInfo(programa).path()).filePath(nombre)});
        QCOMPARE(s.salida.split(QLatin1Char('\n')).mid(0, 3).join(QLatin1Char('\n')),
                 QStringLiteral("Encoding: %1\nLanguageName: %2\nNo problems found.")
                     .arg(codificacion, s.salida.section(QLatin1Char('\n'), 1, 1).mid(14)));
        QVERIFY(!s.salida.section(QLatin1Char('\n'), 1, 1).mid(14).isEmpty());
        QCOMPARE(s.estado, 0);
    }

    // One fault, named once on its key (and line), status 1.
    void unFallo_data()
    {
        QTest::addColumn<Cambio>("cambio");
        QTest::addColumn<QString>("esperado");
        const auto fila = [](const char *nombre, const Cambio &cambio, const QString &esperado) {
            QTest::newRow(nombre) << cambio << esperado;
        };
        const QString textos = QStringLiteral("STRINGS");
        fila(
            "missing key", [](QStringList &l) { l.removeAt(indice(l, "STRINGS", "22")); }, "[STRINGS] 22: missing");
        // The embedded newline splits the line in two when written: "1=Hydrogen" stays valid, and
        // a new line "01=Hydrogen" is the only fault.
        fila("unknown key", poner("ELEMENTS", "1", "Hydrogen\n01=Hydrogen"), "[ELEMENTS] 01: not a key");
        fila("empty text", poner(textos, "23", ""), "[STRINGS] 23: empty");
        // The value is 300 characters, longer than the 254 the row is named for.
        fila("cut at 254", poner("LANGUAGE", "Comments", QString(300, u'a')), "[LANGUAGE] Comments: cut");
        // é is expected to draw. Only 水 and U+E000 are expected in the message, each once, in
        // their order in the text.
        fila("undrawable character", poner("ELEMENTS", "2", QString::fromUtf8("Helium 水 é\uE000")),
             QString::fromUtf8("[ELEMENTS] 2: no face of the program draws \"水\" (U+6C34), \"\uE000\" (U+E000)"));
        fila("caption too long to fit",
             poner(textos, "24", QStringLiteral("LOAD A LANGUAGE FILE FROM THE FOLDER OF THE PROGRAM OR FROM YOURS")),
             "[STRINGS] 24: does not fit");
    }

    void unFallo()
    {
        QFETCH(Cambio, cambio);
        QFETCH(QString, esperado);
        // Each row starts from a fresh copy of the English file and edits it in place.
        QStringList lineas = ingles();
        cambio(lineas);
        const Salida s = ejecutar({QStringLiteral("--check-language"), escribir(lineas)});
        // Blank lines are skipped and the two header lines (Encoding, LanguageName) are dropped,
        // leaving the problem lines and the count.
        const QStringList problemas = s.salida.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QCOMPARE(problemas.size(), 2); // the problem and the count
        // contains rather than equality lets the line carry more after the key, such as a line
        // number.
        QVERIFY2(problemas.first().contains(esperado), qPrintable(s.salida));
        QCOMPARE(problemas.last(), QStringLiteral("1 problem found."));
        QCOMPARE(s.estado, 1);
    }

    void ilegibleOMalPedido_data()
    {
        QTest::addColumn<QStringList>("argumentos");
        QTest::newRow("missing file") << QStringList{"--check-language", m_dir.filePath("ZXNinguno.lng")};
        QTest::newRow("a folder") << QStringList{"--check-language", m_dir.path()};
        QTest::newRow("no file") << QStringList{"--check-language"};
        QTest::newRow("two files") << QStringList{"--check-language", m_dir.filePath("ZXPrueba.lng"), "ZXOtro.lng"};
        QTest::newRow("and an export") << QStringList{"--check-language", m_dir.filePath("ZXPrueba.lng"),
                                                      "--export",         "sheet",
                                                      "--output",         m_dir.filePath("hoja.pdf")};
    }

    void ilegibleOMalPedido()
    {
        QFETCH(QStringList, argumentos);
        // A valid test file is written first, so rows that name it fail only for their command
        // line.
        QVERIFY(!escribir(ingles()).isEmpty());
        const Salida s = ejecutar(argumentos);
        QCOMPARE(s.estado, 2);
        QCOMPARE(s.salida, QString());
        // Exactly one line on standard error.
        QCOMPARE(s.errores.count(QLatin1Char('\n')), 1);
        QVERIFY(s.errores.startsWith(QLatin1String("zendrix: ")));
    }

    void ayuda()
    {
        const Salida s = ejecutar({QStringLiteral("--help")});
        QCOMPARE(s.estado, 0);
        QVERIFY(s.salida.contains(QLatin1String("--check-language <FILE>")));
        QVERIFY(s.salida.contains(QLatin1String("zendrix --check-language ")));
    }

    // The stored choice, present or absent, is as it was.
    void eleccionIntacta()
    {
        // This path lies under the XDG_CONFIG_HOME that ejecutar sets.
        const QString ajustes = m_dir.filePath(QStringLiteral("config/Zendrix/Zendrix.conf"));
        // Removing the file first means the check starts with no settings, whatever an earlier
        // test left behind.
        QFile::remove(ajustes);
        const QString ruta = escribir(ingles());
        QCOMPARE(ejecutar({QStringLiteral("--check-language"), ruta}).estado, 0);
        // Checking a file creates no settings file when there was none.
        QVERIFY(!QFile::exists(ajustes));
        QVERIFY(QDir().mkpath(QFileInfo(ajustes).path()));
        QFile f(ajustes);
        const QByteArray guardado = "[Config]\nIdioma=ZXDeutsch.lng\n";
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(guardado) == guardado.size());
        // The file is closed so its bytes are on disk before the program reads them.
        f.close();
        QCOMPARE(ejecutar({QStringLiteral("--check-language"), ruta}).estado, 0);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The second run left the stored choice byte for byte as written.
        QCOMPARE(f.readAll(), guardado);
    }
};

// The runner builds only a core application; the program it starts needs no display either.
QTEST_GUILESS_MAIN(e2e_Comprobar)
#include "e2e_comprobar.moc"
