#pragma once

void B();
