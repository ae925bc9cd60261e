#include "Catalogo.h"

std::array<QString, UltimoElemento + 1> NombresElementos;
std::array<QString, UltimoTexto + 1> Textos;
std::array<QString, UltimoMensaje + 1> Mensajes;
QString TextoColaborar;
