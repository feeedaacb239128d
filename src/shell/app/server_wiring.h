// Joins the server connection to the dialogs, the scenes and the garden.
#pragma once

namespace velmora {

// Also starts the client log, certificate pinning and the server's clock. Comes before any request.
void WireServerConnection();

}  // namespace velmora
