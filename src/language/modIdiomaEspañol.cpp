/*
 * Holds the built-in Spanish element names and texts and puts them into the catalogue, either
 * alone or under a language file's texts. CargarIdiomaInterno writes every row into
 * NombresElementos and Textos. CompletarOpcionales fills only the optional texts a file left
 * empty, in English or Spanish by the user's preference. NombreEspanol and TextoEspanol look up
 * single rows by number. A compile-time check keeps the optional table in order above the fixed
 * texts.
 */
#include "modIdiomaEspañol.h"

#include "Catalogo.h"
#include "Configuracion.h"

#include <QLocale>
#include <QStringList>

namespace {

struct TextoFijo
{
    int numero;
    const char *texto;
};

// Element names by atomic number; a number without a row, such as 113, gets nothing from
// NombreEspanol and is not written by CargarIdiomaInterno.
constexpr TextoFijo nombres[] = {
    {1, "Hidrógeno"},    {2, "Helio"},      {3, "Litio"},        {4, "Berilio"},        {5, "Boro"},
    {6, "Carbono"},      {7, "Nitrógeno"},  {8, "Oxígeno"},      {9, "Flúor"},          {10, "Neón"},
    {11, "Sodio"},       {12, "Magnesio"},  {13, "Aluminio"},    {14, "Silicio"},       {15, "Fósforo"},
    {16, "Azufre"},      {17, "Cloro"},     {18, "Argón"},       {19, "Potasio"},       {20, "Calcio"},
    {21, "Escandio"},    {22, "Titanio"},   {23, "Vanadio"},     {24, "Cromo"},         {25, "Manganeso"},
    {26, "Hierro"},      {27, "Cobalto"},   {28, "Níquel"},      {29, "Cobre"},         {30, "Cinc"},
    {31, "Galio"},       {32, "Germanio"},  {33, "Arsénico"},    {34, "Selenio"},       {35, "Bromo"},
    {36, "Criptón"},     {37, "Rubidio"},   {38, "Estroncio"},   {39, "Itrio"},         {40, "Circonio"},
    {41, "Niobio"},      {42, "Molibdeno"}, {43, "Tecnecio"},    {44, "Rutenio"},       {45, "Rodio"},
    {46, "Paladio"},     {47, "Plata"},     {48, "Cadmio"},      {49, "Indio"},         {50, "Estaño"},
    {51, "Antimonio"},   {52, "Teluro"},    {53, "Yodo"},        {54, "Xenón"},         {55, "Cesio"},
    {56, "Bario"},       {57, "Lantano"},   {58, "Cerio"},       {59, "Praseodimio"},   {60, "Neodimio"},
    {61, "Prometio"},    {62, "Samario"},   {63, "Europio"},     {64, "Gadolinio"},     {65, "Terbio"},
    {66, "Disprosio"},   {67, "Holmio"},    {68, "Erbio"},       {69, "Tulio"},         {70, "Iterbio"},
    {71, "Lutecio"},     {72, "Hafnio"},    {73, "Tántalo"},     {74, "Volframio"},     {75, "Renio"},
    {76, "Osmio"},       {77, "Iridio"},    {78, "Platino"},     {79, "Oro"},           {80, "Mercurio"},
    {81, "Talio"},       {82, "Plomo"},     {83, "Bismuto"},     {84, "Polonio"},       {85, "Astato"},
    {86, "Radón"},       {87, "Francio"},   {88, "Radio"},       {89, "Actinio"},       {90, "Torio"},
    {91, "Protactinio"}, {92, "Uranio"},    {93, "Neptunio"},    {94, "Plutonio"},      {95, "Americio"},
    {96, "Curio"},       {97, "Berkelio"},  {98, "Californio"},  {99, "Einstenio"},     {100, "Fermio"},
    {101, "Mendelevio"}, {102, "Nobelio"},  {103, "Laurencio"},  {104, "Rutherfordio"}, {105, "Dubnio"},
    {106, "Seaborgio"},  {107, "Bohrio"},   {108, "Hassio"},     {109, "Meitnerio"},    {110, "Ununnilio"},
    {111, "Unununio"},   {112, "Ununbio"},  {114, "Ununquadio"},
};

// Text 130 is composed apart: the word, then a quoted zero.
constexpr TextoFijo textos[] = {
    {1, "Nº atómico"},
    {2, "P. de ebullición"},
    {3, "P. de fusión"},
    {4, "Densidad"},
    {5, "Símbolo"},
    {6, "Nombre"},
    {7, "Masa atómica"},
    {8, "Valencia"},
    {9, "Estructura electrónica"},
    {10, "Ordenar por..."},
    {11, "Número atómico (filas)"},
    {12, "Grupo (columnas)"},
    {14, "Gaseoso"},
    {15, "Líquido"},
    {16, "Sólido"},
    {17, "Sintético"},
    {18, "Tomando como base el carbono 12."},
    {19, "En elementos gaseosos se refiere al líquido."},
    {20, ""},
    {21, "MOSTRAR TABLA"},
    {22, "IMPRIMIR"},
    {23, "GRÁFICAS"},
    {24, "CARGAR IDIOMA / LOAD LANGUAGE"},
    {50, "Haga clic sobre el elemento que desee para fijar sus datos."},
    {51, "Vuelva a hacer clic sobre el elemento para desbloquear la ventana de datos."},
    {52, "Mostrar..."},
    {53, "Todos"},
    {54, "Sólidos"},
    {55, "Líquidos"},
    {56, "Gases"},
    {57, "Sintéticos"},
    {58, "Vacía"},
    {59, "Letra:"},
    {60, "Negro"},
    {61, "Azul"},
    {62, "Verde"},
    {63, "Rojo"},
    {64, "Fondo:"},
    {65, "Amarillo"},
    {70, "Lantánidos"},
    {71, "Actínidos"},
    {72, "IMPRIMIR TABLA"},
    {101, "Estado"},
    {102, "Propiedades"},
    {103, "Ajustar en la hoja"},
    {104, "Margen superior"},
    {105, "Margen lateral"},
    {106, "Metal"},
    {107, "No metal"},
    {108, "Semimetal"},
    {109, "Gas noble"},
    {110, "En centímetros:"},
    {132, "Valores absolutos"},
    {133, "Mínimo"},
    {134, "Máximo"},
    {135, "IMPRIMIR GRÁFICA"},
    {136, "Ordenados por número atómico"},
    {137, "Ordenados por grupo"},
    {150, "Idioma:"},
    {151, "Autor:"},
    {152, "Fecha:"},
    {153, "Comentarios:"},
    {155, "COLABORAR"},
    {156, "CANCELAR"},
    {157, "Información sobre la traducción"},
    {158, "Cargar al inicio"},
    {174, "Error número"},
    {175, "TABLA PERIÓDICA DE LOS ELEMENTOS"},
    {176, "COLOR DE LA LETRA"},
    {177, "COLOR DEL FONDO"},
    {178, "Marrón"},
};

// The optional texts follow the numbered ones, once each, in ascending order
// (the catalogue is sized from the last), and each has its Spanish text.
constexpr bool opcionalesEnOrden(std::span<const TextoOpcional> tabla)
{
    // Starts at the last fixed number, so the first optional number must lie above it and each
    // later one above the one before; a repeated 204 would fail on its second row.
    int anterior = UltimoTextoFijo;
    for (const TextoOpcional &t : tabla) {
        // A null or empty Spanish text fails too, because it is what the catalogue holds when a
        // file leaves the text out.
        if (t.numero <= anterior || !t.espanol || !*t.espanol)
            return false;
        anterior = t.numero;
    }
    return true;
}
// Evaluated at compile time, so a table out of order stops the build.
static_assert(opcionalesEnOrden(TextosOpcionales));

QString textoPuntoCero()
{
    // Gives the word Punto followed by a zero in double quotes.
    return QStringLiteral("Punto") + QChar(u'"') + QLatin1Char('0') + QChar(u'"');
}

// English when it comes before Spanish among the user's interface languages.
bool inglesPreferido()
{
    // The first of English or Spanish in the user's order decides: for fr-FR, en-US, es-ES, French
    // is passed over and English wins; with neither present, Spanish.
    for (const QString &nombre : QLocale().uiLanguages()) {
        const QLocale::Language idioma = QLocale(nombre).language();
        if (idioma == QLocale::English || idioma == QLocale::Spanish)
            return idioma == QLocale::English;
    }
    return false;
}

} // namespace

QString TextoIncorporado(const TextoOpcional &texto)
{
    // A row without an English text, such as Celda with "%1, %2, %3", gives its Spanish text to
    // every user.
    return QString::fromUtf8(texto.ingles && inglesPreferido() ? texto.ingles : texto.espanol);
}

void PonerOpcionalesEspanol(std::span<QString> catalogo, std::span<const TextoOpcional> tabla)
{
    // Always the Spanish text, whatever the user prefers; catalogo must have more entries than the
    // largest number in tabla, since each number indexes it directly.
    for (const TextoOpcional &t : tabla)
        catalogo[static_cast<std::size_t>(t.numero)] = QString::fromUtf8(t.espanol);
}

void CompletarOpcionales(std::span<QString> catalogo, std::span<const TextoOpcional> tabla)
{
    // Only an empty entry is filled, so a text the language file gave stays, and the fallback
    // follows the user's preference rather than always being Spanish.
    for (const TextoOpcional &t : tabla)
        if (QString &texto = catalogo[static_cast<std::size_t>(t.numero)]; texto.isEmpty())
            texto = TextoIncorporado(t);
}

std::optional<QString> NombreEspanol(int numero)
{
    for (const TextoFijo &n : nombres)
        if (n.numero == numero)
            return QString::fromUtf8(n.texto);
    return std::nullopt;
}

std::optional<QString> TextoEspanol(int numero)
{
    // Text 130 has no row and is built by textoPuntoCero; then come the fixed texts, then the
    // optional ones, always in Spanish; any other number gives nothing.
    if (numero == 130)
        return textoPuntoCero();
    for (const TextoFijo &t : textos)
        if (t.numero == numero)
            return QString::fromUtf8(t.texto);
    for (const TextoOpcional &t : TextosOpcionales)
        if (t.numero == numero)
            return QString::fromUtf8(t.espanol);
    return std::nullopt;
}

QString ArchivoEspanol()
{
    // The file name of the built-in language, with its accented letter.
    return QStringLiteral("ZXEspañol.lng");
}

QString ColaborarEspanol()
{
    // The text joins its parts around a file-name pattern in double quotes and the web address
    // macro.
    const QChar comillas(u'"');
    return QStringLiteral("Recuerda que esto es para voluntarios desinteresados, ya que Zendrix es y "
                          "seguirá siendo freeware. Primero, tienes que encontrar un archivo") +
           comillas + QStringLiteral("ZX*****.LNG") + comillas +
           QStringLiteral("(dentro de la carpeta del programa). Si no encuentras el archivo, lo puedes "
                          "descargar del sitio web de Zendrix (") +
           QStringLiteral(ZENDRIX_WEB) +
           QStringLiteral("). Será la base de tu traducción, así que debe ser un idioma que puedas "
                          "entender :-) (por ejemplo, ZXEspañol.LNG). Copia el archivo para empezar a "
                          "trabajar y ábrelo con el Bloc de notas (o cualquier otro editor de texto). "
                          "Las instrucciones están en la parte superior del archivo. Muchas gracias.");
}

void CargarIdiomaInterno()
{
    // Only numbers with a row are written; every other entry of NombresElementos and Textos keeps
    // what it held before.
    for (const TextoFijo &n : nombres)
        NombresElementos[static_cast<std::size_t>(n.numero)] = QString::fromUtf8(n.texto);
    for (const TextoFijo &t : textos)
        Textos[static_cast<std::size_t>(t.numero)] = QString::fromUtf8(t.texto);
    // Written after the fixed texts, which have no row 130.
    Textos[130] = textoPuntoCero();
    // Optional texts go in as Spanish here, not by the user's preference as in
    // CompletarOpcionales.
    PonerOpcionalesEspanol(Textos, TextosOpcionales);
    // The collaboration text is set apart from the numbered catalogue.
    TextoColaborar = ColaborarEspanol();
}
