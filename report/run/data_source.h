// DataSource: where a running report reads its records, one object per
// run engine, made by CreateDataSource from the report's source kind. The
// 26 operations every kind offers, in interface order.
#pragma once
#include <cstdint>

#include "frame/containers/xarray.h"
#include "frame/text/xstring.h"

class CXValue;

namespace report {

class ReportObject;
class ReportProxy;
class SourcePosition;

class DataSource {
public:
    // Deleting destructor (flags bit 0: free the object).
    virtual void DeleteThis(uint32_t flags);
    virtual CXValue* GetParameters();
    virtual uint32_t GetParameterCount();
    virtual uint32_t ReadFirst();
    virtual uint32_t ReadNext(uint32_t mode);
    virtual uint32_t ReadPrevious();
    virtual void Close();
    virtual void Finish();
    virtual uint32_t GetItemValue(const char16_t* item, CXValue* out);
    virtual uint32_t EvaluateExpression(const char16_t* expression, CXValue* out);
    virtual uint32_t GetControlValue(const char16_t* name, CXValue* out);
    virtual uint32_t Open(const char16_t* text, uint32_t mode);
    virtual void SetParameters(CXValue* values, uint32_t count);
    virtual void SetName(const char16_t* name);
    virtual uint32_t RunFilterEvent(ReportObject* report);
    virtual int32_t RunReadDataEvent();
    virtual const char16_t* GetName();
    virtual void* FindItem(const char16_t* name, int32_t* index);
    virtual uint32_t GetBinaryValue(const char16_t* name, CXValue* out);
    virtual uint32_t IsAlreadyOpen();
    virtual void Reset();
    virtual const char16_t* MapFileName(const char16_t* fileName);
    virtual uint32_t IsUnordered();
    virtual SourcePosition* SavePosition();
    virtual void RestorePosition(SourcePosition* position, uint32_t flag);
    virtual uint32_t ReadItemValue(const char16_t* file, const char16_t* item, CXValue* out);

    SourcePosition* GetKeptPosition();
    void RefreshPosition();
    void CaptureControlValues(SourcePosition* position);

protected:
    void* databaseContext = nullptr;
    ReportProxy* service = nullptr;
    ReportObject* report = nullptr;
    CXString name;
    int32_t recordCount = 0;
    uint32_t recordNumberAddressing = 1;
    CXArray procedureCache{8, 30, 0};
    SourcePosition* keptPosition = nullptr;
};

DataSource* CreateDataSource(uint32_t kind, ReportObject* report, ReportProxy* service, void* databaseContext,
                             CXValue* parameters);

}  // namespace report
