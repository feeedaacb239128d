// The server's own certificate authority, and the certificate for "localhost" that it issues at every start.
#pragma once

#include <string>

#include "devserver/host/control_records.h"

struct ssl_ctx_st;

namespace velmora::devserver {

inline constexpr char kAuthorityFile[] = "ca.pem";

// Makes the authority in `folder` on first use. A fault yields a certificate that the app must reject.
void InstallCertificate(ssl_ctx_st& context, const std::string& folder, CertificateFault fault);

}  // namespace velmora::devserver
