#pragma once

#include "windows/Ventana.h"
