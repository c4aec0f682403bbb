/*
 * Turns query results and whole tables into plain strings, so that tests can compare database
 * states.
 */
#include "server/server_fixture.h"

#include "server/schema.h"

namespace quorrel::test {

std::string TServerTest::Stored(const std::string& sql) const
{
    TDatabase database = OpenDatabase(Server.Database());
    std::string text;
    for (TStatement rows(database, sql); rows.Step();) {
        // Later cells follow a bar, a row's first cell a space once there is text, as in "1|100
        // 4|5000".
        for (int column = 0; column < rows.ColumnCount(); ++column)
            text += fmt::format("{}{}", column > 0 ? "|" : text.empty() ? "" : " ", rows.Text(column));
    }
    return text;
}

std::string TServerTest::Dump() const
{
    std::string dump;
    for (const TTable* table : CreateQuorrelModel().Tables)
        dump += Stored(fmt::format("SELECT * FROM {}", table->Name)) + '\n';
    return dump;
}

} // namespace quorrel::test
