// Builds the ERP database the tests' in-memory databases start from
// (KV_ERPDB_TEMPLATE): erpdb_template <file>.
#include "standin/erpdb/ErpDb.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: erpdb_template <file>\n");
        return 2;
    }
    try {
        standin::erpdb::buildTemplate(QString::fromLocal8Bit(argv[1]));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "erpdb_template: %s\n", e.what());
        return 1;
    }
    return 0;
}
