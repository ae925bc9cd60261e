#pragma once

#include "copy/Copia.h"
