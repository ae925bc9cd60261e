#pragma once

#include "language/Texto.h"
