// Loading a language into the five loaded windows: from a language file
// (read, parse, translate every window) and from the built-in Spanish set.
// The file loads alternate between the two files that ship with the program,
// so that every load changes every text; the last case is a file load and a
// built-in load in turn.
//   build/bench/bench_idioma [-tickcounter | -callgrind]

#include "Entorno.h"

#include "language/ArchivoIdioma.h"
#include "windows/frmTabla.h"

#include <QFile>
#include <QTest>

class BenchIdioma : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prueba::prepararEntorno();
        for (const QString &nombre : {ingles, espanol}) {
            QFile::remove(QDir(prueba::carpetaIdiomas()).filePath(nombre));
            QVERIFY(QFile::copy(QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(nombre),
                                QDir(prueba::carpetaIdiomas()).filePath(nombre)));
        }
        prueba::iniciar<frmTabla>();
    }
    void cleanupTestCase() { prueba::reiniciar(); }

    void desdeArchivo()
    {
        bool enIngles = false;
        QBENCHMARK {
            enIngles = !enIngles;
            CargarIdioma(enIngles ? ingles : espanol, QString());
        }
        QCOMPARE(Textos[22], enIngles ? QStringLiteral("PRINT") : QStringLiteral("IMPRIMIR"));
    }

    void interna()
    {
        QBENCHMARK {
            CargarIdioma(QStringLiteral("Interna"), QString());
        }
        QCOMPARE(Textos[22], QStringLiteral("IMPRIMIR"));
    }

    // Reading and parsing the file into the catalogue, without the windows.
    void soloLeerArchivo()
    {
        QBENCHMARK {
            LeerIdioma(RutaArchivo(ingles));
        }
        QCOMPARE(Textos[22], QStringLiteral("PRINT"));
    }

    void archivoEInterna()
    {
        QBENCHMARK {
            CargarIdioma(ingles, QString());
            CargarIdioma(QStringLiteral("Interna"), QString());
        }
        QCOMPARE(Textos[22], QStringLiteral("IMPRIMIR"));
    }

private:
    const QString ingles = QStringLiteral("ZXEnglish.lng");
    const QString espanol = QString::fromUtf8("ZXEspañol.lng");
};

QTEST_MAIN(BenchIdioma)
#include "bench_idioma.moc"
