// What a control's painting gave over the pixels beneath it, kept and given
// again: the pixels must always be those that painting anew gives.

#include "shell/MemoriaPintado.h"

#include <QPainter>
#include <QTest>

namespace {

// An antialiased outline and a smoothed circle, as the blinking frames are,
// painted only inside zona as a control's paint event is.
void dibujar(QImage &imagen, const QRegion &zona)
{
    QPainter p(&imagen);
    p.setClipRegion(zona);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 0, 0), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 59, 29), 7, 7);
    p.setPen(QPen(QColor(0, 192, 192), 2));
    p.drawEllipse(QRectF(20, 4, 21, 21));
}

struct Paso
{
    QColor fondo;
    QRect zona;
};

} // namespace

Q_DECLARE_METATYPE(QList<Paso>)

class tst_memoriaPintado : public QObject
{
    Q_OBJECT

private slots:
    void pintar_data();
    void pintar();
};

void tst_memoriaPintado::pintar_data()
{
    QTest::addColumn<QImage::Format>("formato");
    QTest::addColumn<QList<Paso>>("pasos");
    QTest::addColumn<int>("pintadas"); // how many times the control really paints

    const QColor negro(0, 0, 0);
    const QColor verde(0, 128, 0);
    const QRect todo(0, 0, 60, 30);
    const QRect izquierda(0, 0, 30, 30);
    QTest::newRow("same pixels beneath") << QImage::Format_RGB32
                                         << QList<Paso>{{negro, todo}, {negro, todo}, {negro, todo}, {negro, todo}}
                                         << 2;
    QTest::newRow("a part, then the whole")
        << QImage::Format_RGB32
        << QList<Paso>{{negro, todo}, {negro, izquierda}, {negro, izquierda}, {negro, todo}, {negro, todo}} << 3;
    QTest::newRow("pixels beneath changed")
        << QImage::Format_ARGB32_Premultiplied
        << QList<Paso>{{negro, todo}, {negro, todo}, {verde, todo}, {verde, todo}} << 3;
    // A caption over a blinking frame: two backgrounds in turn, both kept.
    QTest::newRow("two backgrounds in turn")
        << QImage::Format_RGB32
        << QList<Paso>{{negro, todo}, {verde, todo}, {negro, todo}, {verde, todo}, {negro, todo}, {verde, todo}} << 3;
    QTest::newRow("three backgrounds in turn")
        << QImage::Format_RGB32
        << QList<Paso>{{negro, todo}, {verde, todo}, {Qt::blue, todo}, {negro, todo}, {verde, todo}} << 5;
    QTest::newRow("16 bits a pixel: never kept")
        << QImage::Format_RGB16 << QList<Paso>{{negro, todo}, {negro, todo}, {negro, todo}} << 3;
}

// Each step fills the picture with its background and repaints its zone,
// through the memory and anew on a copy: the two must be the same.
void tst_memoriaPintado::pintar()
{
    QFETCH(QImage::Format, formato);
    QFETCH(QList<Paso>, pasos);
    QFETCH(int, pintadas);
    MemoriaPintado memoria;
    QImage imagen(60, 30, formato);
    int veces = 0;
    for (const Paso &paso : pasos) {
        imagen.fill(paso.fondo);
        QImage esperada = imagen.copy();
        memoria.Pintar(&imagen, QPoint(0, 0), imagen.size(), paso.zona, [&] {
            ++veces;
            dibujar(imagen, paso.zona);
        });
        dibujar(esperada, paso.zona);
        QCOMPARE(imagen, esperada);
    }
    QCOMPARE(veces, pintadas);
    QCOMPARE(memoria.Guarda(), formato != QImage::Format_RGB16);
}

QTEST_MAIN(tst_memoriaPintado)
#include "tst_memoriaPintado.moc"
