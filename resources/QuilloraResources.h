#pragma once

// Registers the embedded resource tree. The application library calls it once
// when it is loaded, so every program and test that links app sees the
// resources; calling it again does no harm.
int quilloraResourcesInit();
