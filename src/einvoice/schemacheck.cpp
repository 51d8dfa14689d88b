#include "einvoice/schemacheck.h"

#include "platform/error.h"

#include <QFile>
#include <cstring>
#include <limits>
#include <memory>
#include <mutex>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlIO.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

using namespace Qt::StringLiterals;

namespace einvoice {
namespace {

// The schemas are built in as Qt resources and reach libxml2 under a URL
// scheme of their own, so that their relative xsd:import locations resolve
// among themselves: "vornel-schema:/ubl21/maindoc/UBL-Invoice-2.1.xsd".
constexpr char scheme[] = "vornel-schema:";
constexpr std::size_t schemeLength = sizeof scheme - 1;

bool isBuiltIn(const char *url)
{
    return url && std::strncmp(url, scheme, schemeLength) == 0;
}

struct OpenResource
{
    QByteArray data;
    qsizetype read = 0;
};

int matchBuiltIn(const char *url)
{
    return isBuiltIn(url) ? 1 : 0;
}

void *openBuiltIn(const char *url)
{
    QFile file(u":/einvoice/schemas"_s + QString::fromUtf8(url + schemeLength));
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    return new OpenResource{file.readAll()};
}

int readBuiltIn(void *context, char *buffer, int length)
{
    auto *resource = static_cast<OpenResource *>(context);
    const qsizetype n = std::min<qsizetype>(length, resource->data.size() - resource->read);
    std::memcpy(buffer, resource->data.constData() + resource->read, size_t(n));
    resource->read += n;
    return int(n);
}

int closeBuiltIn(void *context)
{
    delete static_cast<OpenResource *>(context);
    return 0;
}

// Every external resource libxml2 would load in this process passes here:
// the built-in schemas are served, anything else (a file, a URL, a DTD or an
// entity a document names) is refused.
xmlParserInputPtr builtInOnly(const char *url, const char *, xmlParserCtxtPtr context)
{
    return isBuiltIn(url) ? xmlNewInputFromFile(context, url) : nullptr;
}

void setUpLibxml2()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        if (xmlRegisterInputCallbacks(matchBuiltIn, openBuiltIn, readBuiltIn, closeBuiltIn) < 0)
            throw platform::Error(platform::ErrorNumber::InternalError,
                                  u"libxml2 took no reader for the built-in e-invoice schemas"_s);
        xmlSetExternalEntityLoader(builtInOnly);
    });
}

// How many of a document's problems are kept: the first few say what is wrong.
constexpr qsizetype keptProblems = 10;

void collect(void *problems, xmlErrorPtr error)
{
    auto *lines = static_cast<QStringList *>(problems);
    if (!error || error->level == XML_ERR_WARNING || lines->size() >= keptProblems)
        return;
    const QString text = QString::fromUtf8(error->message).trimmed();
    *lines << (error->line > 0 ? u"line %1: %2"_s.arg(error->line).arg(text) : text);
}

// libxml2's messages of this thread go to `problems` while it lives, not to
// standard error.
class CollectedErrors
{
public:
    explicit CollectedErrors(QStringList &problems)
        : m_function(xmlStructuredError), m_context(xmlStructuredErrorContext)
    {
        xmlSetStructuredErrorFunc(&problems, collect);
    }
    ~CollectedErrors() { xmlSetStructuredErrorFunc(m_context, m_function); }
    CollectedErrors(const CollectedErrors &) = delete;
    CollectedErrors &operator=(const CollectedErrors &) = delete;

private:
    xmlStructuredErrorFunc m_function;
    void *m_context;
};

xmlSchemaPtr compile(const char *url, Syntax syntax)
{
    QStringList problems;
    CollectedErrors errors(problems);
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(url);
    if (!parser)
        throw platform::runtimeError(platform::ErrorNumber::OutOfMemory);
    xmlSchemaSetParserStructuredErrors(parser, collect, &problems);
    xmlSchemaPtr schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    if (!schema)
        throw platform::Error(
            platform::ErrorNumber::InternalError,
            u"The built-in %1 schema does not compile: %2"_s.arg(schemaName(syntax), problems.join(u"; "_s)));
    return schema;
}

// The compiled schema of `syntax`, compiled on its first use: a CII export
// never pays for UBL's much larger schema. It lives as long as the process.
xmlSchemaPtr schemaOf(Syntax syntax)
{
    static std::once_flag ciiOnce;
    static std::once_flag ublOnce;
    static xmlSchemaPtr cii = nullptr;
    static xmlSchemaPtr ubl = nullptr;
    if (syntax == Syntax::Cii) {
        std::call_once(ciiOnce, [] {
            cii = compile("vornel-schema:/cii/CrossIndustryInvoice_100pD16B.xsd", Syntax::Cii);
        });
        return cii;
    }
    std::call_once(ublOnce,
                   [] { ubl = compile("vornel-schema:/ubl21/maindoc/UBL-Invoice-2.1.xsd", Syntax::Ubl); });
    return ubl;
}

// The parser and a validation context of each schema, kept by each thread
// and reused from document to document: the parser's dictionary already
// holds the names an invoice uses.
struct ThreadContexts
{
    std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser{nullptr, xmlFreeParserCtxt};
    std::unique_ptr<xmlSchemaValidCtxt, decltype(&xmlSchemaFreeValidCtxt)> validation[2]{
        {nullptr, xmlSchemaFreeValidCtxt}, {nullptr, xmlSchemaFreeValidCtxt}};
};
thread_local ThreadContexts threadContexts;

} // namespace

QString schemaName(Syntax syntax)
{
    return syntax == Syntax::Cii ? u"CII D16B"_s : u"UBL 2.1"_s;
}

QStringList schemaProblems(const QByteArray &xml, Syntax syntax)
{
    setUpLibxml2();
    xmlSchemaPtr schema = schemaOf(syntax);
    if (xml.size() > std::numeric_limits<int>::max())
        return {u"larger than libxml2 reads"_s};
    ThreadContexts &contexts = threadContexts;
    if (!contexts.parser)
        contexts.parser.reset(xmlNewParserCtxt());
    auto &validation = contexts.validation[syntax == Syntax::Cii ? 0 : 1];
    if (!validation)
        validation.reset(xmlSchemaNewValidCtxt(schema));
    if (!contexts.parser || !validation)
        throw platform::runtimeError(platform::ErrorNumber::OutOfMemory);
    QStringList problems;
    CollectedErrors errors(problems);
    // No DTD loaded, no entity substituted, nothing from the network: the
    // document is read as it stands. The writers' indentation is left out.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        xmlCtxtReadMemory(contexts.parser.get(), xml.constData(), int(xml.size()), nullptr, nullptr,
                          XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_COMPACT),
        xmlFreeDoc);
    if (!doc) {
        if (problems.isEmpty())
            problems << u"not well-formed XML"_s;
        return problems;
    }
    // An invoice has no use for a document type; its entities could name files.
    if (xmlGetIntSubset(doc.get()) || doc->extSubset)
        return {u"a document type declaration (DOCTYPE), which an e-invoice may not have"_s};
    xmlSchemaSetValidStructuredErrors(validation.get(), collect, &problems);
    if (xmlSchemaValidateDoc(validation.get(), doc.get()) != 0 && problems.isEmpty())
        problems << u"not valid by the %1 schema"_s.arg(schemaName(syntax));
    return problems;
}

} // namespace einvoice
