/*
 * Holds the configuration once as a request and once as a reply, with the same member names in
 * both because a single template in ReportConfig.cpp addresses them by name. The structs share no
 * base, so copying from one to the other goes member by member, and a member missed in that copy
 * stays an empty string.
 */
#pragma once
// Report configuration: company name and logo, date and time formats, symbol and colour per status.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

struct ReportConfig : IInboundData {
    std::string CompanyName;
    std::string dateFormat;
    std::string timeFormat;
    // Symbols and colours are kept as plain text, and nothing here checks their form; code that
    // draws with them has to cope with an empty or malformed value.
    std::string normalSymbol;
    std::string normalColor;
    std::string level1Symbol;
    std::string level1Color;
    std::string level2Symbol;
    std::string level2Color;
    std::string level3Symbol;
    std::string level3Color;
    std::string lateSymbol;
    std::string lateColor;
    std::string earlySymbol;
    std::string earlyColor;
    std::string absenceSymbol;
    std::string absenceColor;
    std::string businessOutSymbol;
    std::string businessOutColor;
    std::string leaveSymbol;
    std::string leaveColor;
    std::string lackOfTimeSymbol;
    std::string lackOfTimeColor;
    std::string weekColor;
    std::string weekSymbol;
    // The logo is held as a string like the other settings, so its whole text is copied whenever
    // the record is.
    std::string companyLogo;
    PROTOCOL_INBOUND_RECORD(ReportConfig)
};

struct ReportConfigResult : IReturnData {
    std::string CompanyName;
    std::string dateFormat;
    std::string timeFormat;
    std::string normalSymbol;
    std::string normalColor;
    std::string level1Symbol;
    std::string level1Color;
    std::string level2Symbol;
    std::string level2Color;
    std::string level3Symbol;
    std::string level3Color;
    std::string lateSymbol;
    std::string lateColor;
    std::string earlySymbol;
    std::string earlyColor;
    std::string absenceSymbol;
    std::string absenceColor;
    std::string businessOutSymbol;
    std::string businessOutColor;
    std::string leaveSymbol;
    std::string leaveColor;
    std::string lackOfTimeSymbol;
    std::string lackOfTimeColor;
    std::string weekColor;
    std::string weekSymbol;
    std::string companyLogo;
    PROTOCOL_RECORD(ReportConfigResult)
};

struct ReportConfigResultData : IReturnData {
    ReportConfigResult reportConfigResult;
    PROTOCOL_RECORD(ReportConfigResultData)
};

}  // namespace protocol
