#pragma once

// What the tests on a real X server share: the real pointer through xdotool,
// the screen's pixels, and the program itself started as a user starts it.

#include "Entorno.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

namespace prueba {

inline void xdotool(const QString &ordenes)
{
    QProcess::execute(QStringLiteral("xdotool"), ordenes.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

inline QImage pantalla(const QRect &zona)
{
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, zona.x(), zona.y(), zona.width(), zona.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

inline QString punto(QPoint p)
{
    return QStringLiteral("%1 %2").arg(p.x()).arg(p.y());
}

// The program as a user starts it, with settings of its own, and its main
// window once shown.
struct Programa
{
    QProcess proceso;
    xcb_window_t id = 0;
    QPoint esquina{-1, -1};
    // The scale factor it runs at (QT_SCALE_FACTOR): its windows take as
    // many more pixels of the screen each way.
    qreal escala = 1;

    // A program a failed check leaves running is ended with the test.
    ~Programa()
    {
        if (proceso.state() != QProcess::NotRunning) {
            proceso.kill();
            proceso.waitForFinished(5000);
        }
    }

    bool iniciar();
    QString salida(const QStringList &ordenes);
    QStringList ventanasVisibles();
    // The top-left corner of its visible window of that size, or -1, -1.
    QPoint esquinaDeVentana(QSize tamano);
};

inline QString Programa::salida(const QStringList &ordenes)
{
    QProcess xdo;
    xdo.start(QStringLiteral("xdotool"), ordenes);
    xdo.waitForFinished(15000);
    return QString::fromLatin1(xdo.readAllStandardOutput());
}

inline QStringList Programa::ventanasVisibles()
{
    return salida({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                   QString::number(proceso.processId())})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

inline QPoint Programa::esquinaDeVentana(QSize tamano)
{
    for (const QString &ventana : ventanasVisibles()) {
        QPoint p;
        QSize s;
        const QString geometria = salida({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), ventana});
        for (const QString &linea : geometria.split(QLatin1Char('\n'))) {
            const int valor = linea.section(QLatin1Char('='), 1).toInt();
            if (linea.startsWith(QLatin1String("X=")))
                p.setX(valor);
            else if (linea.startsWith(QLatin1String("Y=")))
                p.setY(valor);
            else if (linea.startsWith(QLatin1String("WIDTH=")))
                s.setWidth(valor);
            else if (linea.startsWith(QLatin1String("HEIGHT=")))
                s.setHeight(valor);
        }
        if (s == tamano)
            return p;
    }
    return {-1, -1};
}

inline bool Programa::iniciar()
{
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), carpeta().filePath(QStringLiteral("programa-cfg")));
    if (escala != 1)
        entorno.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(escala));
    proceso.setProcessEnvironment(entorno);
    proceso.start(qEnvironmentVariable("ZENDRIX_PROGRAMA"), {});
    if (!proceso.waitForStarted())
        return false;
    id = salida({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                 QStringLiteral("--pid"), QString::number(proceso.processId())})
             .section(QLatin1Char('\n'), 0, 0)
             .toUInt();
    esquina = esquinaDeVentana(QSize(446, 276) * escala);
    if (id == 0 || esquina == QPoint(-1, -1))
        return false;
    // Painted: the name of hydrogen shows on red on its card.
    return QTest::qWaitFor(
        [this] {
            const QPoint nombre = QPoint(88 + 4, 8 + 26) * escala;
            return pantalla(QRect(esquina + nombre, QSize(1, 1))).pixel(0, 0) == qRgb(255, 0, 0);
        },
        15000);
}

} // namespace prueba
