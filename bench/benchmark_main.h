#pragma once

namespace orvo::bench {

// The whole main() of a benchmark program that needs a Qt event loop but no GUI: a
// QCoreApplication, then every benchmark that the command line selects.
int runWithCoreApplication(int argc, char** argv);

} // namespace orvo::bench
