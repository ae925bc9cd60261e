// Screenshots of the five windows as the X server holds them, each with its
// frames shown and hidden, for holding one build against another (and each
// checked against the same window two blink cycles later):
//   CAPTURAS=FOLDER tests/conXvfb.sh build/bench/capturas
// writes FOLDER/<window>-<shown|hidden>.png, in the built-in Spanish; with
// CAPTURAS_IDIOMA=FILE (say build/ZXEnglish.lng) the program starts in that
// language, as a user who chose it does. Then compare two folders, e.g.
//   for f in A/*.png; do cmp -s "$f" "B/${f##*/}" || echo "${f##*/} differs"; done
// (cmp on PNG files written by the same Qt compares their pixels).

#include "Entorno.h"

#include "windows/frmTabla.h"

#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <QTimer>

class Capturas : public QObject
{
    Q_OBJECT

private slots:
    void ventanas();
};

void Capturas::ventanas()
{
    QVERIFY(QGuiApplication::platformName() == QLatin1String("xcb"));
    const QString carpeta = qEnvironmentVariable("CAPTURAS");
    QVERIFY2(!carpeta.isEmpty(), "set CAPTURAS to the folder for the screenshots");
    QVERIFY(QDir().mkpath(carpeta));
    prueba::prepararEntorno();
    // The language chosen last time lies in the program's folder.
    if (const QString idioma = qEnvironmentVariable("CAPTURAS_IDIOMA"); !idioma.isEmpty()) {
        const QString nombre = QFileInfo(idioma).fileName();
        QVERIFY2(QFile::copy(idioma, QDir(CarpetaPrograma()).filePath(nombre)), qPrintable(idioma));
        GuardarIdioma(nombre);
    }
    frmTabla *f = prueba::iniciar<frmTabla>();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    f->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    const QList<Ventana *> ventanas = Ventana::Cargadas();
    for (Ventana *v : ventanas) {
        // One window at a time, at the top left, as a user opens it.
        for (Ventana *otra : ventanas)
            if (otra != f)
                otra->hide();
        v->show();
        v->move(0, 0);
        QVERIFY(QTest::qWaitForWindowExposed(v));
        // The first cycle is saved; the later ones, painted from what the
        // window's controls kept of the first, must look the same.
        QImage primeras[2];
        for (int ciclo = 0; ciclo < 3; ++ciclo) {
            for (int estado = 0; estado < 2; ++estado) {
                f->Timer1_Timer();
                QTest::qWait(200);
                const QImage imagen = v->screen()->grabWindow(v->winId()).toImage();
                if (ciclo > 0) {
                    QVERIFY2(imagen == primeras[estado], qPrintable(v->objectName()));
                    continue;
                }
                primeras[estado] = imagen;
                const QLatin1String marcos = f->Encendido() ? QLatin1String("-shown") : QLatin1String("-hidden");
                QVERIFY(imagen.save(carpeta + QLatin1Char('/') + v->objectName() + marcos + QLatin1String(".png")));
            }
        }
    }
}

QTEST_MAIN(Capturas)
#include "capturas.moc"
