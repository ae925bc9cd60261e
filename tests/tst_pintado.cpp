// What the controls and surfaces paint: a surface's kept drawings stay
// inside the surface.

#include "shell/Lienzo.h"

#include <QPainter>
#include <QTest>

class tst_pintado : public QObject
{
    Q_OBJECT

private slots:
    void dibujosDentroDelLienzo();
};

// A surface's few kept drawings paint straight onto an owner larger than
// the surface: every one of them, not only the first, stays inside it.
void tst_pintado::dibujosDentroDelLienzo()
{
    const QColor fondo(0, 0, 0), blanco(255, 255, 255), rojo(255, 0, 0), azul(0, 0, 255);
    Lienzo lienzo(fondo, true);
    lienzo.Redimensionar(QSize(20, 10));
    lienzo.Pintar([=](QPainter &p) { p.fillRect(0, 0, 40, 20, rojo); }, QRegion());
    lienzo.Pintar([=](QPainter &p) { p.fillRect(10, 0, 30, 20, azul); }, QRegion());
    QImage dueno(40, 20, QImage::Format_RGB32);
    dueno.fill(blanco);
    QPainter p(&dueno);
    lienzo.PintarEn(p, QRegion(dueno.rect()));
    p.end();
    QVERIFY(!lienzo.ImagenHecha());
    QCOMPARE(dueno.pixelColor(5, 5), rojo);
    QCOMPARE(dueno.pixelColor(15, 5), azul);
    for (const QPoint fuera : {QPoint(25, 5), QPoint(5, 15), QPoint(35, 15)})
        QCOMPARE(dueno.pixelColor(fuera), blanco);
}

QTEST_MAIN(tst_pintado)
#include "tst_pintado.moc"
