#include "CodeTable.h"

CodeTable::CodeTable(std::initializer_list<unsigned char> codeList)
{
    refill(codeList);
}

void CodeTable::refill(std::initializer_list<unsigned char> codeList)
{
    codes.clear();
    indexes.clear();
    for (unsigned char code : codeList) {
        indexes.insert(code, codes.size());
        codes.append(char(code));
    }
}
