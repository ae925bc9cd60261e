#include "A.h"
#include "B.h"

void B() {}
