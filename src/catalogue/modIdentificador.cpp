#include "modIdentificador.h"

#include "language/Catalogo.h"

DatosElemento ElementoActual;

namespace {

// Every text exactly as displayed and printed (decimal comma, "--" for unknown).
constexpr std::array<EntradaCatalogo, ElementosEnCatalogo> tabla{{
    {1, "-252,7", "-259,9", "0,071", "1s1", "H", "1,0079", "1", Clase::Gaseoso},
    {2, "-268,9", "-269,7", "0,126", "1s2", "He", "4,0026", "--", Clase::Gaseoso},
    {3, "1330", "180,5", "0,53", "He 2s1", "Li", "6,939", "1", Clase::Solido},
    {4, "2970", "1277", "1,85", "He 2s2", "Be", "9,0122", "2", Clase::Solido},
    {5, "2550", "2300", "2,34", "He 2s2 2p1", "B", "10,811", "3", Clase::Solido},
    {6, "4830", "3727", "2,26", "He 2s2 2p2", "C", "12,011", "+-4,2", Clase::Solido},
    {7, "-195,8", "-210", "0,81", "He 2s2 2p3", "N", "14,006", "+-3,5,4,2", Clase::Gaseoso},
    {8, "-183", "-218,8", "1,14", "He 2s2 2p4", "O", "15,999", "-2", Clase::Gaseoso},
    {9, "-188,2", "-219,6", "1,505", "He 2s2 2p5", "F", "18,998", "-1", Clase::Gaseoso},
    {10, "-246", "-248,6", "1,20", "He 2s2 2p6", "Ne", "20,183", "--", Clase::Gaseoso},
    {11, "882", "97,8", "0,97", "Ne 3s1", "Na", "22,989", "1", Clase::Solido},
    {12, "1107", "650", "1,74", "Ne 3s2", "Mg", "24,321", "2", Clase::Solido},
    {13, "2450", "660", "2,70", "Ne 3s2 3p1", "Al", "26,981", "3", Clase::Solido},
    {14, "2355", "1410", "2,33", "Ne 3s2 3p2", "Si", "28,086", "4,2", Clase::Solido},
    {15, "280", "44,2", "1,82", "Ne 3s2 3p3", "P", "30,973", "+-3,5,4", Clase::Solido},
    {16, "444,6", "119", "2,07", "Ne 3s2 3p4", "S", "32,064", "+-2,4,6", Clase::Solido},
    {17, "-34,7", "-101", "1,56", "Ne 3s2 3p5", "Cl", "35,453", "+-1,3,5,7", Clase::Gaseoso},
    {18, "-185,8", "-189,2", "1,40", "Ne 3s2 3p6", "Ar", "39,948", "--", Clase::Gaseoso},
    {19, "760", "63,7", "0,86", "Ar 4s1", "K", "39,102", "1", Clase::Solido},
    {20, "1440", "838", "1,55", "Ar 4s2", "Ca", "40,08", "2", Clase::Solido},
    {21, "2730", "1539", "3", "Ar 3d1 4s2", "Sc", "44,956", "3", Clase::Solido},
    {22, "3260", "1668", "4,51", "Ar 3d2 4s2", "Ti", "47,90", "4,3", Clase::Solido},
    {23, "3450", "1900", "6,1", "Ar 3d3 4s2", "V", "50,942", "5,4,3,2", Clase::Solido},
    {24, "2665", "1875", "7,19", "Ar 3d5 4s1", "Cr", "51,996", "6,3,2", Clase::Solido},
    {25, "2150", "1245", "7,48", "Ar 3d5 4s2", "Mn", "54,938", "7,6,4,2,3", Clase::Solido},
    {26, "3000", "1536", "7,86", "Ar 3d6 4s2", "Fe", "55,847", "2,3", Clase::Solido},
    {27, "2900", "1495", "8,9", "Ar 3d7 4s2", "Co", "58,933", "2,3", Clase::Solido},
    {28, "2730", "1453", "8,9", "Ar 3d8 4s2", "Ni", "58,71", "2,3", Clase::Solido},
    {29, "2595", "1083", "8,96", " Ar 3d10 4s1", "Cu", "63,54", "2,1", Clase::Solido},
    {30, "906", "419,5", "7,14", "Ar 3d10 4s2", "Zn", "65,37", "2", Clase::Solido},
    {31, "2237", "29,8", "5,91", "Ar 3d10 4s2 4p1", "Ga", "69,72", "3", Clase::Liquido},
    {32, "2830", "937,4", "5,32", "Ar 3d10 4s2 4p2", "Ge", "72,64", "4", Clase::Solido},
    {33, "613", "817", "5,72", "Ar 3d10 4s2 4p3", "As", "74,922", "+-3,5", Clase::Solido},
    {34, "685", "217", "4,79", "Ar 3d10 4s2 4p4", "Se", "78,96", "-2,4,6", Clase::Solido},
    {35, "58", "-7,2", "3,12", "Ar 3d10 4s2 4p5", "Br", "79,909", "+-1,5", Clase::Liquido},
    {36, "-152", "-157,3", "2,6", "Ar 3d10 4s2 4p6", "Kr", "83,80", "--", Clase::Gaseoso},
    {37, "688", "38,9", "1,53", "Kr 5s1", "Rb", "85,47", "1", Clase::Solido},
    {38, "1380", "768", "2,6", "Kr 5s2", "Sr", "87,62", "2", Clase::Solido},
    {39, "2927", "1509", "4,47", "Kr 4d1 5s2", "Y", "88,905", "3", Clase::Solido},
    {40, "3580", "1852", "6,49", "Kr 4d2 5s2", "Zr", "91,22", "4", Clase::Solido},
    {41, "3300", "2468", "8,4", "Kr 4d4 5s1", "Nb", "92,906", "5,3", Clase::Solido},
    {42, "5560", "2610", "10,2", "Kr 4d5 5s1", "Mo", "95,94", "6,5,4,3,2", Clase::Solido},
    {43, "4877", "2172", "11,5", "Kr 4d5 5s2", "Tc", "99", "7", Clase::Solido},
    {44, "4900", "2500", "12,2", "Kr 4d7 5s1", "Ru", "101,07", "2,3,4,6,8", Clase::Solido},
    {45, "4500", "1966", "12,4", "Kr 4d8 5s1", "Rh", "102,90", "2,3,4", Clase::Solido},
    {46, "3980", "1552", "12", "Kr 4d10 5s0", "Pd", "106,4", "2,4", Clase::Solido},
    {47, "2210", "960,8", "10,5", "Kr 4d10 5s1", "Ag", "107,87", "1", Clase::Solido},
    {48, "765", "320,9", "8,65", "Kr 4d10 5s2", "Cd", "112,40", "2", Clase::Solido},
    {49, "2000", "156,2", "7,31", "Kr 4d10 5s2 5p1", "In", "114,82", "3", Clase::Solido},
    {50, "2270", "231,9", "7,30", "Kr 4d10 5s2 5p2", "Sn", "118,69", "4,2", Clase::Solido},
    {51, "1380", "630,5", "6,62", "Kr 4d10 5s2 5p3", "Sb", "121,75", "+-3,5", Clase::Solido},
    {52, "989,8", "449,5", "6,24", "Kr 4d10 5s2 5p4", "Te", "127,60", "-2,4,6", Clase::Solido},
    {53, "183", "113,7", "4,94", "Kr 4d10 5s2 5p5", "I", "126,90", "+-1,5,7", Clase::Solido},
    {54, "-108", "-111,9", "3,06", "Kr 4d10 5s2 5p6", "Xe", "131,30", "--", Clase::Gaseoso},
    {55, "690", "28,7", "1,90", "Xe 6s1", "Cs", "132,90", "1", Clase::Liquido},
    {56, "1640", "714", "3,5", "Xe 6s2", "Ba", "137,34", "2", Clase::Solido},
    {57, "3470", "920", "6,17", "Xe 5d1 6s2", "La", "138,91", "3", Clase::Solido},
    {58, "3468", "795", "6,67", "Xe 4f2 5d0 6s2", "Ce", "140,12", "3,4", Clase::Solido},
    {59, "3127", "935", "6,77", "Xe 4f3 5d0 6s2", "Pr", "140,90", "3,4", Clase::Solido},
    {60, "3027", "1024", "7", "Xe 4f4 5d0 6s2", "Nd", "144,24", "3", Clase::Solido},
    {61, "2460", "1027", "7,22", "Xe 4f5 5d0 6s2", "Pm", "147", "3", Clase::Sintetico},
    {62, "1900", "1072", "7,54", "Xe 4f6 5d0 6s2", "Sm", "150,35", "3,2", Clase::Solido},
    {63, "1439", "826", "5,26", "Xe 4f7 5d0 6s2", "Eu", "151,96", "3,2", Clase::Solido},
    {64, "3000", "1312", "7,89", "Xe 4f7 5d1 6s2", "Gd", "157,25", "3", Clase::Solido},
    {65, "2800", "1356", "8,27", "Xe 4f9 5d0 6s2", "Tb", "158,92", "3,4", Clase::Solido},
    {66, "2600", "1407", "8,54", "Xe 4f10 5d0 6s2", "Dy", "162,50", "3", Clase::Solido},
    {67, "2600", "1461", "8,80", "Xe 4f11 5d0 6s2", "Ho", "164,93", "3", Clase::Solido},
    {68, "2900", "1497", "9,05", "Xe 4f12 5d0 6s2", "Er", "167,26", "3", Clase::Solido},
    {69, "1727", "1545", "9,33", "Xe 4f13 5d0 6s2", "Tm", "168,93", "3,2", Clase::Solido},
    {70, "1427", "824", "6,98", "Xe 4f14 5d0 6s2", "Yb", "173,04", "3,2", Clase::Solido},
    {71, "3327", "1652", "9,84", "Xe 4f14 5d1 6s2", "Lu", "174,97", "3", Clase::Solido},
    {72, "5400", "2222", "13,1", "Xe 4f14 5d2 6s2", "Hf", "178,49", "4", Clase::Solido},
    {73, "5425", "2996", "16,6", "Xe 4f14 5d3 6s2", "Ta", "180,94", "5", Clase::Solido},
    {74, "5930", "3410", "19,3", "Xe 4f14 5d4 6s2", "W", "183,85", "6,5,4,3,2", Clase::Solido},
    {75, "5900", "3180", "21", "Xe 4f14 5d5 6s2", "Re", "186,2", "7,6,4,2,-1", Clase::Solido},
    {76, "5500", "3000", "22,6", "Xe 4f14 5d6 6s2", "Os", "190,2", "2,3,4,6,8", Clase::Solido},
    {77, "5300", "2454", "22,5", "Xe 4f14 5d7 6s2", "Ir", "192,2", "2,3,4,6", Clase::Solido},
    {78, "4530", "1769", "21,4", "Xe 4f14 5d9 6s1", "Pt", "195,09", "2,4", Clase::Solido},
    {79, "2970", "1063", "19,3", "Xe 4f14 5d10 6s1", "Au", "196,96", "3,1", Clase::Solido},
    {80, "357", "-38,4", "13,6", "Xe 4f14 5d10 6s2", "Hg", "200,59", "2,1", Clase::Liquido},
    {81, "1457", "303", "11,85", "Xe 4f14 5d10 6s2 6p1", "Tl", "204,37", "3,1", Clase::Solido},
    {82, "1725", "327,4", "11,4", "Xe 4f14 5d10 6s2 6p2", "Pb", "207,19", "4,2", Clase::Solido},
    {83, "1560", "271,3", "9,8", "Xe 4f14 5d10 6s2 6p3", "Bi", "208,98", "3,5", Clase::Solido},
    {84, "962", "254", "9,2", "Xe 4f14 5d10 6s2 6p4", "Po", "210", "2,4", Clase::Solido},
    {85, "337", "302", "--", "Xe 4f14 5d10 6s2 6p5", "At", "210", "+-1,3,5,7", Clase::Solido},
    {86, "-61,8", "-71", "4,4", "Xe 4f14 5d10 6s2 6p6", "Rn", "222", "--", Clase::Gaseoso},
    {87, "677", "27", "--", "Rn 7s1", "Fr", "223", "1", Clase::Liquido},
    {88, "1140", "700", "5", "Rn 7s2", "Ra", "226", "2", Clase::Solido},
    {89, "3200", "1050", "10,06", "Rn 6d1 7s2", "Ac", "227", "3", Clase::Solido},
    {90, "3850", "1750", "11,7", "Rn 5f0 6d2 7s2", "Th", "232,02", "4", Clase::Solido},
    {91, "3140", "1230", "15,4", "Rn 5f2 6d1 7s2", "Pa", "231", "5,4", Clase::Solido},
    {92, "3818", "1132", "19,07", "Rn 5f3 6d1 7s2", "U", "238,03", "6,5,4,3", Clase::Solido},
    {93, "3902", "636", "19,5", "Rn 5f4 6d1 7s2", "Np", "237", "6,5,4,3", Clase::Sintetico},
    {94, "3235", "640", "19,85", "Rn 5f6 6d0 7s2", "Pu", "242", "6,5,4,3", Clase::Sintetico},
    {95, "2607", "994", "13,67", "Rn 5f7 6d0 7s2", "Am", "243", "6,5,4,3", Clase::Sintetico},
    {96, "--", "--", "--", "Rn 5f7 6d1 7s2", "Cm", "247", "3", Clase::Sintetico},
    {97, "--", "--", "--", "Rn 5f9 6d0 7s2", "Bk", "247", "4,3", Clase::Sintetico},
    {98, "--", "--", "--", "Rn 5f10 6d0 7s2", "Cf", "251", "3", Clase::Sintetico},
    {99, "--", "--", "--", "Rn 5f11 6d0 7s2", "Es", "254", "--", Clase::Sintetico},
    {100, "--", "--", "--", "Rn 5f12 6d0 7s2", "Fm", "253", "--", Clase::Sintetico},
    {101, "--", "--", "--", "Rn 5f13 6d0 7s2", "Md", "256", "--", Clase::Sintetico},
    {102, "--", "--", "--", "Rn 5f14 6d0 7s2", "No", "254", "--", Clase::Sintetico},
    {103, "--", "--", "--", "Rn 5f14 6d1 7s2", "Lw", "257", "--", Clase::Sintetico},
    {104, "--", "--", "--", "Rn 5f14 6d2 7s2", "Rf", "261", "--", Clase::Sintetico},
    {105, "--", "--", "--", "Rn 5f14 6d3 7s2", "Db", "262", "--", Clase::Sintetico},
    {106, "--", "--", "--", "Rn 5f14 6d4 7s2", "Sg", "266", "--", Clase::Sintetico},
    {107, "--", "--", "--", "Rn 5f14 6d5 7s2", "Bh", "264", "--", Clase::Sintetico},
    {108, "--", "--", "--", "Rn 5f14 6d6 7s2", "Hs", "277", "--", Clase::Sintetico},
    {109, "--", "--", "--", "Rn 5f14 6d7 7s2", "Mt", "268", "--", Clase::Sintetico},
    {110, "--", "--", "--", "Rn 5f14 6d9 7s1", "Uun", "281", "--", Clase::Sintetico},
    {111, "--", "--", "--", "Rn 5f14 6d10 7s1", "Uuu", "272", "--", Clase::Sintetico},
    {112, "--", "--", "--", "Rn 5f14 6d10 7s2", "Uub", "285", "--", Clase::Sintetico},
    {114, "--", "--", "--", "Rn 5f14 6d10 7s2 7p2", "Uuq", "289", "--", Clase::Sintetico},
}};

constexpr bool numerosEnSuSitio()
{
    for (std::size_t i = 0; i < 112; ++i)
        if (tabla[i].numero != i + 1)
            return false;
    return tabla[112].numero == 114;
}
static_assert(numerosEnSuSitio(), "entry i holds element i + 1, the last one element 114");

QString texto(const char *s)
{
    return QString::fromLatin1(s);
}

} // namespace

const std::array<EntradaCatalogo, ElementosEnCatalogo> &Catalogo()
{
    return tabla;
}

const EntradaCatalogo *BuscarEntrada(int numero)
{
    if (numero >= 1 && numero <= 112)
        return &tabla[static_cast<std::size_t>(numero - 1)];
    if (numero == 114)
        return &tabla[112];
    return nullptr;
}

QColor ColorClase(Clase clase)
{
    switch (clase) {
    case Clase::Gaseoso:
        return QColor(255, 0, 0);
    case Clase::Liquido:
        return QColor(0, 0, 255);
    case Clase::Solido:
        return QColor(0, 0, 0);
    case Clase::Sintetico:
        return QColor(0, 255, 0);
    }
    return QColor(0, 0, 0);
}

void Identificar(std::uint8_t numero)
{
    DatosElemento &r = ElementoActual;
    if (const EntradaCatalogo *e = BuscarEntrada(numero)) {
        const QColor c = ColorClase(e->clase);
        r.NumeroAtomico = numero;
        r.PuntoEbullicion = texto(e->ebullicion);
        r.PuntoFusion = texto(e->fusion);
        r.Densidad = texto(e->densidad);
        r.Estructura = texto(e->estructura);
        r.Simbolo = texto(e->simbolo);
        r.Rojo = static_cast<std::int16_t>(c.red());
        r.Verde = static_cast<std::int16_t>(c.green());
        r.Azul = static_cast<std::int16_t>(c.blue());
        r.PesoAtomico = texto(e->peso);
        r.Valencia = texto(e->valencia);
    }
    // With nothing identified yet the record holds 0, which has no name.
    r.Nombre = r.NumeroAtomico >= 1 ? NombresElementos[r.NumeroAtomico] : QString();
}

TextosTarjeta ComponerTarjeta(const DatosElemento &d)
{
    TextosTarjeta t;
    t.num = QString::number(d.NumeroAtomico);
    t.ebu = d.PuntoEbullicion + QStringLiteral(" \u00BAC");
    t.fus = d.PuntoFusion + QStringLiteral(" \u00BAC");
    t.den = d.Densidad + QLatin1Char('\r') + QStringLiteral(" g/cm^3");
    t.sim = d.Simbolo;
    t.nombre = d.Nombre;
    t.fondoNombre = QColor(d.Rojo, d.Verde, d.Azul);
    t.letraNegra = d.Rojo == 0 && d.Verde == 255 && d.Azul == 0;
    t.peso = d.PesoAtomico + QStringLiteral(" u");
    t.vale = d.Valencia;
    t.elec = d.Estructura;
    return t;
}
