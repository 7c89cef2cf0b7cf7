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
        {"http://u@h:8080/", "http://****@h:8080/"},
        {"http://u:@h/", "http://****:@h/"},
        {"http://h:8080/a@b:c", "http://h:8080/a@b:c"},
        {"http://h/", "http://h/"},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(kv::maskUrlCredentials(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

// Credentials carried elsewhere in an address: a token as user name, keys and
// tokens in the query whatever their spelling, in the fragment, and session
// ids in the path. What carries none stays as it was.
TEST(SecretsInUrls, EveryPlaceOfAnAddressThatCarriesACredentialIsMasked)
{
    const std::pair<const char *, const char *> cases[] = {
        {"https://tok3n@host/repo", "https://****@host/repo"},
        {"https://tok3n@host:8443", "https://****@host:8443"},
        {"https://h/v1?api-key=abc123&x=1", "https://h/v1?api-key=****&x=1"},
        {"https://h/v1?X-Api-Key=abc123", "https://h/v1?X-Api-Key=****"},
        {"https://h/v1?x=1&x-api-key=abc123", "https://h/v1?x=1&x-api-key=****"},
        {"https://h/v1?apiKey=abc123", "https://h/v1?apiKey=****"},
        {"https://h/v1?token=abc123", "https://h/v1?token=****"},
        {"https://h/v1?access_token=abc123&page=2", "https://h/v1?access_token=****&page=2"},
        {"https://h/cb#access_token=abc123&expires_in=3600", "https://h/cb#access_token=****&expires_in=3600"},
        {"https://h/cb?state=7#access_token=abc123", "https://h/cb?state=7#access_token=****"},
        {"https://h/app;jsessionid=0A1B2C3D?page=2", "https://h/app;jsessionid=****?page=2"},
        {"https://h/app;JSESSIONID=0A1B2C3D/list", "https://h/app;JSESSIONID=****/list"},
        {"https://h/app;jsessionid=0A1B2C3D#top", "https://h/app;jsessionid=****#top"},
        {"https://h/a%2Dkey?api%2Dkey=abc123", "https://h/a%2Dkey?api%2Dkey=****"},
        {"erro em https://u:pw@h/app;jsessionid=S1?token=T1#access_token=T2 ao consultar",
         "erro em https://u:****@h/app;jsessionid=****?token=****#access_token=**** ao consultar"},
        {"https://h/a/b?cnpj=123&grupo=7#frag", "https://h/a/b?cnpj=123&grupo=7#frag"},
        {"https://h/app;v=2/x?page=", "https://h/app;v=2/x?page="},
        {"https://h/?token=", "https://h/?token="},
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(kv::maskUrlCredentials(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
    // Messages are masked the same way.
    EXPECT_EQ(kv::redactSecrets(QStringLiteral("GET https://tok3n@h/x?x-api-key=k9 falhou")),
              QStringLiteral("GET https://****@h/x?x-api-key=**** falhou"));
}
