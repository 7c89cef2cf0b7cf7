// Credentials in addresses: the password of "user:password@host" is masked
// whole, whatever characters it holds.
#include "platform/core/Secrets.h"

#include <gtest/gtest.h>

TEST(SecretsInUrls, ThePasswordIsMaskedUpToTheLastAtOfTheAuthority)
{
    const std::pair<const char *, const char *> cases[] = {
        {"http://u:pa@ss@host/x", "http://u:****@host/x"},
        {"falhou em https://u:p@s@s@h:8443/ws?id=2 agora", "falhou em https://u:****@h:8443/ws?id=2 agora"},
        {"http://u:pw@h/a@b", "http://u:****@h/a@b"},
        {"http://u:pw@h?x=a@b", "http://u:****@h?x=a@b"},
        {"http://u:pw@h#a@b", "http://u:****@h#a@b"},
        {"http://u:a:b@h/", "http://u:****@h/"},
        {"http://u@h:8080/", "http://u@h:8080/"},
        {"http://u:@h/", "http://u:@h/"},
        {"http://h:8080/a@b:c", "http://h:8080/a@b:c"},
        {"http://h/", "http://h/"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(kv::maskUrlCredentials(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}
