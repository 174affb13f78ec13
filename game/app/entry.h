#pragma once

namespace kestrune {

/// The library's start-up entry, called by the host once it has loaded the library. It builds the application object
/// and puts it into `application()`, which the host then drives.
void startLibrary();

} // namespace kestrune
