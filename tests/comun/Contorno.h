#pragma once

// The main window's outline and frame as the design draws them, for tests
// that look at the window on a screen: pixels of the window (446 by 276) and
// the colour each shows, that of what lies behind the window (fuera) where
// the outline cuts it away.

#include <QColor>
#include <QPoint>
#include <QTest>

namespace prueba {

inline void filasDelContorno(const QColor &fuera)
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("color");
    QTest::newRow("corner 0,0 cut") << QPoint(0, 0) << fuera;
    QTest::newRow("top row starts at 10") << QPoint(9, 0) << fuera;
    QTest::newRow("top row at 10") << QPoint(10, 0) << QColor(0, 255, 0);
    QTest::newRow("row 1 starts at 8") << QPoint(7, 1) << fuera;
    QTest::newRow("top right corner cut") << QPoint(445, 0) << fuera;
    QTest::newRow("bottom left corner cut") << QPoint(0, 273) << fuera;
    QTest::newRow("bottom right corner cut") << QPoint(445, 273) << fuera;
    for (const int x : {0, 20, 200, 445}) {
        QTest::addRow("row 274 at %d", x) << QPoint(x, 274) << fuera;
        QTest::addRow("row 275 at %d", x) << QPoint(x, 275) << fuera;
    }
    const QColor verdes[] = {QColor(0, 255, 0), QColor(0, 192, 0), QColor(0, 128, 0), QColor(0, 0, 0)};
    for (int f = 0; f < 4; ++f) {
        QTest::addRow("left %d", f) << QPoint(f, 100) << verdes[f];
        QTest::addRow("right %d", f) << QPoint(445 - f, 100) << verdes[f];
        QTest::addRow("top %d", f) << QPoint(300, f) << verdes[f];
        QTest::addRow("bottom %d", f) << QPoint(300, 273 - f) << verdes[f];
    }
}

} // namespace prueba
