#pragma once

// The copy and paste pictures as the letters of their pixels, row by row,
// for tests that compare what is drawn with what should be.

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QTimer>

namespace prueba {

inline const char *const filasCopiar[14] = {
    "YYYYYYKKKKKKKKKK", "YKKKKYYKKKKKKKKK", "YKKKKYKYKKKKKKKK", "YKYYKYGGGGGGKKKK", "YKKKKKGKKKKGGKKK",
    "YKYYYYGKKKKGKGKK", "YKKKKKGKGGKGGGGK", "YKYYYYGKKKKKKKGK", "YKKKKKGKGGGGGKGK", "YYYYYYGKKKKKKKGK",
    "KKKKKKGKGGGGGKGK", "KKKKKKGKKKKKKKGK", "KKKKKKGGGGGGGGGK", "KKKKKKKKKKKKKKKK",
};

inline const char *const filasPegar[14] = {
    "KKKKKKKKKKKKKKKK", "KKKKKKYYKKKKKKKK", "KOLOKYKKYKLOLKKK", "KLLKLLLLLLKLOKKK", "KOLKKKKKKKKLLKKK",
    "KLOLOLOLOLOLOKKK", "KOLOLOGGGGGGGKKK", "KLOLOLGKKKKKGGKK", "KOLOLOGKKKKKGKGK", "KLOLOLGKGGGKGGGG",
    "KOLOLOGKKKKKKKKG", "KLOLOLGKGGGGGGKG", "KKKKKKGKKKKKKKKG", "KKKKKKGGGGGGGGGG",
};

inline QRgb colorDeLetra(char letra)
{
    switch (letra) {
    case 'Y':
        return qRgb(255, 255, 0);
    case 'G':
        return qRgb(0, 255, 0);
    case 'O':
        return qRgb(128, 128, 0);
    case 'L':
        return qRgb(255, 255, 128);
    default:
        return qRgb(0, 0, 0);
    }
}

// Whether the 16 x 14 pixels of imagen at esquina are those of the rows.
inline bool muestraIcono(const QImage &imagen, QPoint esquina, const char *const (&filas)[14])
{
    for (int y = 0; y < 14; ++y)
        for (int x = 0; x < 16; ++x)
            if ((imagen.pixel(esquina + QPoint(x, y)) & 0xFFFFFF) != (colorDeLetra(filas[y][x]) & 0xFFFFFF))
                return false;
    return true;
}

// Looks every 10 milliseconds, while events run, at the picture in a copy
// circle of a window's kept drawing, and notes whether the paste picture
// showed. A confirmation that lets events run for longer than that is seen.
class VistaPegar
{
public:
    VistaPegar(const QImage &dibujo, QPoint esquina)
    {
        QObject::connect(&m_vistazo, &QTimer::timeout,
                         [this, &dibujo, esquina] { vista = vista || muestraIcono(dibujo, esquina, filasPegar); });
        m_vistazo.setTimerType(Qt::PreciseTimer);
        m_vistazo.start(10);
    }
    bool vista = false;

private:
    QTimer m_vistazo;
};

// Where frmTabla's copy circle shows its picture: 105 and 75 twips from the
// corner of the circle's box at 3240, 1845.
constexpr QPoint iconoTabla(216 + 7, 123 + 5);

} // namespace prueba
