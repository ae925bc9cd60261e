// The language file reader on files of 100,000 and 1,000,000 one-key
// sections followed by the English texts, in Windows-1252 and saved again as
// UTF-8 and UTF-16 with their marks, and on 12 MB of Greek UTF-8 without a
// mark, which must be read whole to find it holds too many characters; as a
// file lying in the program's folder is read at every start (its header) and
// when chosen (the whole catalogue): the peak memory one header and one load
// add to the process (reported as bytes, measured first), then the time of
// each.
//   build/bench/bench_archivoIdioma [-tickcounter | -callgrind]

#include "ArchivoDeSecciones.h"

#include "language/Ajustes.h"
#include "language/ArchivoIdioma.h"
#include "language/Catalogo.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

namespace {

// A line of /proc/self/status in kB, or -1.
qint64 estado(const char *campo)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &linea : f.readAll().split('\n'))
        if (linea.startsWith(campo))
            return linea.mid(qstrlen(campo)).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Resets the process's peak to what it holds now.
bool reiniciarPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    return f.open(QIODevice::WriteOnly) && f.write("5") == 1;
}

} // namespace

class BenchArchivoIdioma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.filePath(QStringLiteral("ajustes")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("datos"))));
        PonerCarpetaPrograma(m_dir.path());
        QFile ingles(QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(QStringLiteral("ZXEnglish.lng")));
        QVERIFY(ingles.open(QIODevice::ReadOnly));
        const QByteArray textos = ingles.readAll();
        for (const int n : {100000, 1000000})
            QVERIFY(EscribirArchivoDeSecciones(m_dir.filePath(nombre(n)), n, textos));
        // The same text with a mark: every character of it is ASCII.
        QFile ansi(m_dir.filePath(nombre(100000)));
        QVERIFY(ansi.open(QIODevice::ReadOnly));
        const QString texto = QString::fromLatin1(ansi.readAll());
        QVERIFY(escribir(nombre(100000, "UTF8"), "\xEF\xBB\xBF" + texto.toUtf8()));
        QVERIFY(escribir(nombre(100000, "UTF16"),
                         "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(texto))));
        const QByteArray linea = QString::fromUtf8("α").repeated(999).toUtf8() + '\n';
        QVERIFY(escribir(QStringLiteral("ZXGriego.lng"), linea.repeated(12 * 1024 * 1024 / linea.size())));
    }

    void memoria_data() { filas(); }
    void memoria()
    {
        QFETCH(QString, archivo);
        malloc_trim(0); // what an earlier row freed goes back to the system
        if (!reiniciarPico())
            QSKIP("this system cannot reset a process's peak memory");
        const qint64 antes = estado("VmRSS:");
        LeerCabecera(archivo);
        CargarArchivoIdioma(archivo);
        const qint64 pico = estado("VmHWM:") - antes;
        qInfo("%s: peak %lld kB above the %lld kB held before", qPrintable(archivo), pico, antes);
        QTest::setBenchmarkResult(pico * 1024.0, QTest::BytesAllocated);
    }

    void cabecera_data() { filas(); }
    void cabecera()
    {
        QFETCH(QString, archivo);
        QBENCHMARK {
            LeerCabecera(archivo);
        }
    }

    void carga_data() { filas(); }
    void carga()
    {
        QFETCH(QString, archivo);
        QBENCHMARK {
            CargarArchivoIdioma(archivo);
        }
    }

private:
    static QString nombre(int secciones, const char *codificacion = "")
    {
        return QStringLiteral("ZX%1%2.lng").arg(secciones).arg(QLatin1String(codificacion));
    }
    bool escribir(const QString &archivo, const QByteArray &bytes)
    {
        QFile f(m_dir.filePath(archivo));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    }
    void filas()
    {
        QTest::addColumn<QString>("archivo");
        QTest::newRow("100,000 sections") << nombre(100000);
        QTest::newRow("100,000 sections, UTF-8 with mark") << nombre(100000, "UTF8");
        QTest::newRow("100,000 sections, UTF-16") << nombre(100000, "UTF16");
        QTest::newRow("1,000,000 sections") << nombre(1000000);
        QTest::newRow("12 MB of Greek UTF-8") << QStringLiteral("ZXGriego.lng");
    }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(BenchArchivoIdioma)
#include "bench_archivoIdioma.moc"
