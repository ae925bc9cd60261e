#pragma once

// The words of a PDF page as pdftotext reads them, with their boxes, and the
// words joined into lines; a page printed in landscape is turned back onto
// its landscape sheet. And the height of a line of the pages' texts.

#include "pages/SuperficieGrabada.h"

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace prueba {

constexpr double MilimetrosPorPunto = 25.4 / 72;

// A word of a PDF page and its box, in points from the page's top-left corner.
struct PalabraPdf
{
    QString texto;
    QRectF caja;
};

struct PaginaPdf
{
    QSizeF tamano; // points
    QList<PalabraPdf> palabras;
};

// One line of text of a PDF page, in millimetres from the paper's corner.
struct LineaPdf
{
    QString texto;
    double izquierda, abajo, derecha, arriba;
};

inline PaginaPdf leerPdf(const QString &pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression hoja(QString::fromLatin1(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression palabra(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    PaginaPdf pagina;
    const QRegularExpressionMatch tamano = hoja.match(html);
    pagina.tamano = QSizeF(tamano.captured(1).toDouble(), tamano.captured(2).toDouble());
    for (const QRegularExpressionMatch &m : palabra.globalMatch(html)) {
        QString texto = m.captured(5);
        texto.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
        texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pagina.palabras.append({texto, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                              QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return pagina;
}

// Words in the order read, joined into lines, in millimetres.
inline QList<LineaPdf> unirEnLineas(const QList<PalabraPdf> &palabras)
{
    QList<LineaPdf> lineas;
    for (const PalabraPdf &p : palabras) {
        const QRectF c(p.caja.topLeft() * MilimetrosPorPunto, p.caja.bottomRight() * MilimetrosPorPunto);
        // Words of one line follow each other at the same height.
        if (!lineas.isEmpty() && qAbs(lineas.last().abajo - c.bottom()) < 0.3 && c.left() > lineas.last().derecha &&
            c.left() - lineas.last().derecha < 3) {
            lineas.last().texto += QLatin1Char(' ') + p.texto;
            lineas.last().derecha = c.right();
        } else {
            lineas.append({p.texto, c.left(), c.bottom(), c.right(), c.top()});
        }
    }
    return lineas;
}

inline QList<LineaPdf> lineasDe(const QString &pdf)
{
    return unirEnLineas(leerPdf(pdf).palabras);
}

inline const PalabraPdf *buscarPalabra(const PaginaPdf &pagina, const QString &texto)
{
    for (const PalabraPdf &p : pagina.palabras)
        if (p.texto == texto)
            return &p;
    return nullptr;
}

// A page of the periodic table on its landscape sheet. A print queue may give
// it back as a portrait page with the content turned a quarter, either way:
// hydrogen's symbol stands left of helium's on the landscape sheet, which
// tells the way.
inline PaginaPdf enApaisada(PaginaPdf pagina)
{
    const QSizeF t = pagina.tamano;
    const PalabraPdf *h = buscarPalabra(pagina, QStringLiteral("H"));
    const PalabraPdf *he = buscarPalabra(pagina, QStringLiteral("He"));
    if (t.width() >= t.height() || !h || !he)
        return pagina;
    // Turned back: the landscape sheet is t.height() wide and t.width() high.
    const bool haciaLaIzquierda = he->caja.center().y() < h->caja.center().y();
    for (PalabraPdf &p : pagina.palabras) {
        const QRectF c = p.caja;
        p.caja = haciaLaIzquierda
                     ? QRectF(QPointF(t.height() - c.bottom(), c.left()), QPointF(t.height() - c.top(), c.right()))
                     : QRectF(QPointF(c.top(), t.width() - c.right()), QPointF(c.bottom(), t.width() - c.left()));
    }
    pagina.tamano = t.transposed();
    return pagina;
}

inline QList<LineaPdf> lineasApaisadas(const QString &pdf)
{
    return unirEnLineas(enApaisada(leerPdf(pdf)).palabras);
}

// The height of a line of text in a face, in millimetres, as a page measures it.
inline double altoLinea(const char *cara, double puntos)
{
    SuperficieGrabada s;
    s.PonerEscala(Unidad::Milimetros);
    s.Fuente.nombre = QLatin1String(cara);
    s.Fuente.puntos = puntos;
    return s.AltoTexto(QStringLiteral("X"));
}

} // namespace prueba
