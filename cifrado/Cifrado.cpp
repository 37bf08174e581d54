// The crypto library's side of shell/Clave, built as a module of its own and
// loaded on the first password that is hashed or checked. Each returns 1 on
// success.
#include <QtGlobal>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

extern "C" {

Q_DECL_EXPORT int kolmoDerivarClave(const char* clave, int largoClave, const unsigned char* sal, int largoSal,
                                    int iteraciones, unsigned char* hash, int largoHash)
{
    return PKCS5_PBKDF2_HMAC(clave, largoClave, sal, largoSal, iteraciones, EVP_sha256(), largoHash, hash);
}

Q_DECL_EXPORT int kolmoAzar(unsigned char* destino, int largo)
{
    return RAND_bytes(destino, largo);
}

// In a time that does not depend on where the two differ.
Q_DECL_EXPORT int kolmoIguales(const void* a, const void* b, size_t largo)
{
    return CRYPTO_memcmp(a, b, largo) == 0;
}

}
