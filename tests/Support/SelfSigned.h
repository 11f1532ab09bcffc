/*
 * Makes a throwaway P-256 key and a matching certificate in memory, for TLS tests. Both members
 * are initialised before the constructor's body runs, which then fills in the certificate and
 * signs it.
 */
#pragma once

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>
#include <string>

namespace Support {

/// A new key, and a certificate for it that is valid for a day and signed by nobody else.
struct SelfSigned {
    explicit SelfSigned(const std::string& subjectName) {
        X509* const certificate = Certificate.get();
        X509_set_version(certificate, X509_VERSION_3);
        // Starting an hour back tolerates clocks that differ a little.
        X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 3600);
        X509_set_pubkey(certificate, Key.get());

        X509_NAME* const name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
        X509_set_issuer_name(certificate, name);

        X509_EXTENSION* const names = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, subjectName.c_str());
        X509_add_ext(certificate, names, -1);
        // X509_add_ext stored a copy, so this one is still ours to free.
        X509_EXTENSION_free(names);
        // Signing comes last, because the signature covers the fields set above.
        X509_sign(certificate, Key.get(), EVP_sha256());
    }

    std::string Pem() const {
        const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
        PEM_write_bio_X509(memory.get(), Certificate.get());
        char* text = nullptr;
        // `text` points into the BIO's own buffer, so the result is copied out before `memory`
        // goes.
        const auto size = static_cast<std::size_t>(BIO_get_mem_data(memory.get(), &text));
        return {text, size};
    }

    std::shared_ptr<EVP_PKEY> Key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    std::shared_ptr<X509> Certificate{X509_new(), X509_free};
};

} // namespace Support
