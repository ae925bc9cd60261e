#pragma once

// What the language tests share: language files written into the program's
// folder byte for byte, the language window's controls, the stored choice.

#include "Entorno.h"

#include "shell/Controles.h"
#include "shell/Etiqueta.h"
#include "shell/ListaElementos.h"
#include "windows/frmSeleccionarIdioma.h"
#include "windows/frmTabla.h"

#include <QComboBox>
#include <QListWidget>
#include <QMap>
#include <QTest>

namespace prueba {

inline void escribir(const QString &nombre, const QByteArray &bytes, const QString &donde = carpetaIdiomas())
{
    QVERIFY(QDir().mkpath(donde));
    QFile f(QDir(donde).filePath(nombre));
    QVERIFY2(f.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(nombre));
    QCOMPARE(f.write(bytes), bytes.size());
}

inline void copiarIncluido(const QString &nombre, const QString &donde = carpetaIdiomas())
{
    const QString origen = QDir(QStringLiteral(CARPETA_PROGRAMA)).filePath(nombre);
    QVERIFY(QDir().mkpath(donde));
    QFile::remove(QDir(donde).filePath(nombre)); // a copy an earlier case left
    QVERIFY2(QFile::copy(origen, QDir(donde).filePath(nombre)), qPrintable(origen));
}

inline QByteArray cabecera(const QByteArray &idioma, const QByteArray &resto = {})
{
    return "[LANGUAGE]\r\nLanguageName=" + idioma + "\r\nTranslatedby=T " + idioma + "\r\nDate=D " + idioma +
           "\r\nComments=C " + idioma + "\r\nWaiting=W " + idioma + "\r\n" + resto;
}

inline frmSeleccionarIdioma *ventana()
{
    return static_cast<frmSeleccionarIdioma *>(Ventana::Buscar(QStringLiteral("frmSeleccionarIdioma")));
}

inline QString caption(const char *ventanaNombre, const char *control)
{
    const Ventana *v = Ventana::Buscar(QLatin1String(ventanaNombre));
    const QObject *c = v ? v->findChild<QObject *>(QLatin1String(control)) : nullptr;
    return c ? Caption(c) : QStringLiteral("<none>");
}

// The tooltips of the table window's element cells, by atomic number.
inline QMap<int, QString> consejosDeCeldas()
{
    QMap<int, QString> consejos;
    const Ventana *tabla = Ventana::Buscar(QStringLiteral("frmTabla2"));
    for (const Etiqueta *e : tabla->findChildren<Etiqueta *>(QStringLiteral("lbl")))
        consejos.insert(Tag(e).toInt(), e->toolTip());
    return consejos;
}

inline QList<int> numeros(const QComboBox *lista)
{
    QList<int> n;
    for (int i = 0; i < lista->count(); ++i)
        n << NumeroDeItem(lista, i);
    return n;
}

// What a load changes, one text from each kind of place.
inline QStringList textosVisibles()
{
    const auto *cbo = static_cast<frmTabla *>(Ventana::Buscar(QStringLiteral("frmTabla")))->Selector();
    return {caption("frmSeleccionarIdioma", "lblCargarIdioma"),
            caption("frmSeleccionarIdioma", "chkCargar"),
            caption("frmTabla", "lblNAt"),
            caption("frmTabla", "fraOrdenar"),
            caption("frmTabla", "lblNom"),
            caption("frmTabla", "lblPesAt"),
            caption("frmTabla", "lblDensidad"),
            caption("frmTabla", "lblNombre"),
            cbo->itemText(0),
            consejosDeCeldas().value(16)};
}

inline QStringList cabeceraMostrada()
{
    QStringList textos;
    for (const char *n : {"lblQueIdioma", "lblQuien", "lblCuando", "lblComentarios", "lblEsperando"})
        textos << caption("frmSeleccionarIdioma", n);
    return textos;
}

inline QListWidget *lista()
{
    return ventana()->findChild<QListWidget *>(QStringLiteral("fleArchivosLNG"));
}

inline Casilla *casilla()
{
    return ventana()->findChild<Casilla *>(QStringLiteral("chkCargar"));
}

// A click on the file's row, as the user picks it.
inline void elegir(const QString &archivo)
{
    const QList<QListWidgetItem *> items = lista()->findItems(archivo, Qt::MatchExactly);
    QCOMPARE(items.size(), 1);
    lista()->scrollToItem(items.first());
    QTest::mouseClick(lista()->viewport(), Qt::LeftButton, Qt::NoModifier,
                      lista()->visualItemRect(items.first()).center());
}

// The window shown and the file's row clicked.
inline void mostrarYElegir(const QString &archivo)
{
    ventana()->show();
    QVERIFY(QTest::qWaitForWindowExposed(ventana()));
    elegir(archivo);
}

inline void pulsarCargar()
{
    emit ventana()->findChild<Etiqueta *>(QStringLiteral("lblCargarIdioma"))->Click();
}

inline QString guardado()
{
    return QSettings(QStringLiteral("Zendrix"), QStringLiteral("Zendrix"))
        .value(QStringLiteral("Config/Idioma"), QStringLiteral("<nothing>"))
        .toString();
}

} // namespace prueba
