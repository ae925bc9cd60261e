#pragma once

#include <QString>

// The errors a print job can meet, with the numbers and descriptions the
// error message shows. The words before the number ("Error número") and the
// descriptions follow the loaded language; a file without the descriptions
// gives them in English or Spanish, as the user's languages prefer. The
// program's own errors are numbered from 1001 on so that they are not taken
// for the others.
struct ErrorImpresion
{
    int numero;
    QString descripcion;

    static ErrorImpresion NoEsNumero();                            // a margin that is empty or not a number
    static ErrorImpresion Desbordamiento();                        // a margin so large that a coordinate overflows
    static ErrorImpresion SinImpresora();                          // no default printer
    static ErrorImpresion Impresora();                             // the printer refused or failed the job
    static ErrorImpresion SinServidor();                           // no print server answers, or none in time
    static ErrorImpresion CarpetaTemporal(const QString &carpeta); // the job's folder could not be written
    static ErrorImpresion FueraDelPapel(); // the margins put the sheet beyond the printable area
};

// The message: text 174, a blank, the number, two line breaks, the description.
QString MensajeErrorImpresion(const ErrorImpresion &error);
