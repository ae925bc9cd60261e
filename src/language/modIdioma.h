#pragma once

#include <QString>
#include <QStringList>

// Applying a language: fill the text catalogue (from a file or the built-in
// Spanish set) and have the windows rewrite every caption, tooltip and
// element list from it. What a window shows belongs to the windows, which
// hand this layer their part of a load (PonerVentanasIdioma); the sequence,
// the pauses in it and the refusal of a load inside another are here.

extern bool VentanasCargadas; // true once the main window has been shown at start
extern bool ListaDisponible;  // element list clicks are acted on
extern QString ArchivoIdioma; // the stored language choice read at start

// The windows' part of a language load.
class VentanasIdioma
{
public:
    virtual ~VentanasIdioma() = default;

    // Loads, hidden, the windows after the main one that are not loaded yet:
    // the first of them, then events run, then the rest, then events run.
    virtual void CargarSecundarias() = 0;
    // The loaded windows by name, in loading order.
    virtual QStringList Cargadas() const = 0;
    // Rewrites a window's captions, tooltips and lists from its controls' Tags.
    virtual void Traducir(const QString &ventana) = 0;
    // The note markers the main window adds to three of its captions.
    virtual void PonerMarcadores() = 0;
    // Rewrites the element names the windows show outside their lists: the
    // main window's alone, or every window's.
    virtual void Renombrar(bool todas) = 0;
};

// Who does the windows' part; nullptr (the start) does nothing to windows.
void PonerVentanasIdioma(VentanasIdioma *ventanas);

void CargarIdioma(const QString &archivo, const QString &excluida);
// The same load from a language file at any path, read as it is (a file
// being checked, not one of the two folders' files).
void CargarIdiomaDeRuta(const QString &ruta, const QString &excluida);
// The language file whose texts the last load read; empty when the built-in
// Spanish texts were loaded.
QString IdiomaCargado();
void TraducirFormulario(const QString &excluida);
void ActualizarNombres();
