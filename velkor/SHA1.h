#pragma once

#include "CDigest.h"

// SHA-1: the 20-byte digest, or 40 hex characters.
class SHA1 : public CDigest<QCryptographicHash::Sha1, 20>
{
};
