#pragma once

namespace vindel::platform::json {

class Field;
class FieldAccess;
class ListView;
class Record;
class RecordInfo;
class ValueVisitor;
struct MappingError;
template <typename T>
class Result;

}  // namespace vindel::platform::json
