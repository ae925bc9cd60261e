#include "B.h"
#include "A.h"

void B()
{}
