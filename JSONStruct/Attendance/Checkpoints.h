/*
 * Declares the records for adding, querying and deleting checkpoints. Requests carry lists of
 * entries or IDs, and the replies to adding and deleting hold a list with a result number per
 * checkpoint. A query reply instead holds one page of full checkpoints. Conditions and pages are
 * nested by value, so inner structs have to come before the outer ones.
 */
#pragma once
// Attendance checkpoints: adding, querying a page and removing, with the outcome per checkpoint.
#include "Protocol/JSONStruct/Record.h"

namespace protocol {

// One checkpoint to add.
struct Checkpoint : IInboundData {
    // The capital C matches the JSON key; the outcome records spell the same name with a small c.
    std::string CheckPointID;
    std::string CheckPointName;
    int CheckPointType = 0;
    std::string DeviceName;
    std::string ReaderName;
    std::string CheckPointDesc;
    PROTOCOL_INBOUND_RECORD(Checkpoint)
};

// The checkpoints to add; a type of its own beside Checkpoint, under the same root key.
struct checkpoint : IInboundData {
    std::vector<Checkpoint> checkpointList;
    PROTOCOL_INBOUND_RECORD(checkpoint)
};

// Outcome for one checkpoint: ID and name are repeated beside the number, so an entry can be
// matched without relying on list order.
struct CheckpointRe : IReturnData {
    std::string checkPointID;
    std::string checkPointName;
    int result = 0;
    PROTOCOL_RECORD(CheckpointRe)
};

struct CheckpointResultData : IReturnData {
    std::vector<CheckpointRe> checkpointResult;
    PROTOCOL_RECORD(CheckpointResultData)
};

struct CheckPointQueryCondition : IInboundData {
    std::vector<std::string> checkpointGUIDList;
    PROTOCOL_INBOUND_RECORD(CheckPointQueryCondition)
};

struct CheckPointFilterCondition : IInboundData {
    int pageSize = 0;
    int pageNo = 0;
    bool pageChangeOnly = false;
    std::string sortRole;
    bool descending = false;
    PROTOCOL_INBOUND_RECORD(CheckPointFilterCondition)
};

// Both conditions are members at once, and nothing here ties isQuery to one of them; the code that
// uses the record has to choose.
struct CheckPointCondition : IInboundData {
    int isQuery = 0;
    CheckPointQueryCondition queryCondition;
    CheckPointFilterCondition filterCondition;
    PROTOCOL_INBOUND_RECORD(CheckPointCondition)
};

// Repeats the members of Checkpoint by name because the shared key template takes pointers to
// them; keep the two in step.
struct CheckpointQuery : IReturnData {
    std::string CheckPointID;
    std::string CheckPointName;
    int CheckPointType = 0;
    std::string DeviceName;
    std::string ReaderName;
    std::string CheckPointDesc;
    PROTOCOL_RECORD(CheckpointQuery)
};

struct CheckPointQueryResult : IReturnData {
    int isQuery = 0;
    // Set separately from checkpointQueryList, whose length is that of the list held here.
    int total = 0;
    int pageSize = 0;
    int pageNo = 0;
    std::vector<CheckpointQuery> checkpointQueryList;
    PROTOCOL_RECORD(CheckPointQueryResult)
};

struct CheckPointQueryResultData : IReturnData {
    CheckPointQueryResult checkPointQueryResult;
    PROTOCOL_RECORD(CheckPointQueryResultData)
};

struct CheckPointDeleteCondition : IInboundData {
    std::vector<std::string> checkpointDeleteIDList;
    PROTOCOL_INBOUND_RECORD(CheckPointDeleteCondition)
};

// The peer's keys end in a blank.
struct CheckpointDeleteRe : IReturnData {
    std::string checkPointID;
    std::string checkPointName;
    int result = 0;
    PROTOCOL_RECORD(CheckpointDeleteRe)
};

struct CheckpointDeleteResultData : IReturnData {
    std::vector<CheckpointDeleteRe> checkpointDeleteResult;
    PROTOCOL_RECORD(CheckpointDeleteResultData)
};

}  // namespace protocol
