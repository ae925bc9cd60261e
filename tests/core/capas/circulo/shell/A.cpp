#include "A.h"
#include "B.h"

void A()
{}
