#pragma once
// Everything a background loop needs, in one include.

#include "engine/system/SimTimeGate.h"
#include "engine/system/Stopwatch.h"
#include "engine/system/ThreadSafeQueue.h"
#include "engine/system/WorkerGroup.h"
#include "engine/system/WorkerThread.h"
