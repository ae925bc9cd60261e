#pragma once

void A();
