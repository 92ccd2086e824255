/*
 * Loads a JVM library, starts one Java machine and drives the print engine class through JNI. init
 * stores the configuration and folders, finds the library, and startJvm resolves the two JNI entry
 * points, builds the class-path option, creates the machine and checks that the engine class, its
 * constructor and three folder setters exist. Each runPrintJob opens a local reference frame, and
 * runJob looks every method up again, builds a new engine object, feeds it folders and options in
 * a fixed order, reads the return and writes the PDF. Each step that fails returns its own code.
 * shutdown destroys the machine and clear resets the pointers and flags.
 */
#include "JavaPdfBridge.h"

#include <CT1AppConfig.h>
#include <QuitOnSignal.h>
#include <TabWndApp.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QtDebug>

#include <jni.h>

#include <cstdio>
#include <cstring>

namespace {

// The engine class and the one-string setter signature, shared by the start check and every job.
const char* const EngineClass = "a/b/g6";
const char* const StringArgVoid = "(Ljava/lang/String;)V";

using GetDefaultArgsFunc = jint(JNICALL*)(void*);
using CreateVmFunc = jint(JNICALL*)(JavaVM**, void**, void*);

// A Java exception left by the last call is logged and cleared, so that
// every later JNI call is defined. True when there was one.
bool clearException(JNIEnv* env, const char* step)
{
    if (!env->ExceptionCheck())
        return false;
    qWarning("print engine: Java exception in %s", step);
    // ExceptionDescribe prints the exception and its stack trace to the error stream before it is
    // cleared.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

// Calls a void method; false (the exception logged and cleared) when the
// engine threw.
template <typename... Args>
bool callVoid(JNIEnv* env, jobject engine, jmethodID m, const char* step, Args... args)
{
    // The variadic arguments become the Java method's arguments; callers pass jstring or jint
    // values that match the method's signature.
    env->CallVoidMethod(engine, m, args...);
    return !clearException(env, step);
}

// Looks a method up; a failed look-up raises an error in Java, which is
// cleared here.
jmethodID method(JNIEnv* env, jclass cls, const char* name, const char* sig)
{
    // The engine overloads names such as "a", "if" and "for", so the signature decides which
    // method is found.
    jmethodID id = env->GetMethodID(cls, name, sig);
    if (!id)
        env->ExceptionClear();
    return id;
}

jclass findEngine(JNIEnv* env)
{
    jclass cls = env->FindClass(EngineClass);
    if (!cls)
        env->ExceptionClear();
    return cls;
}

jstring utf16String(JNIEnv* env, const QString& text)
{
    // NewString copies the QString's UTF-16 units without conversion; the length is a count of
    // units, not bytes.
    jstring s = env->NewString(reinterpret_cast<const jchar*>(text.utf16()), jsize(text.size()));
    if (!s)
        env->ExceptionClear();
    return s;
}

jstring utf8String(JNIEnv* env, const QString& text)
{
    // The temporary QByteArray lives until the end of the full expression, so its pointer stays
    // valid during the call.
    jstring s = env->NewStringUTF(text.toUtf8().constData());
    if (!s)
        env->ExceptionClear();
    return s;
}

// Every local reference a job makes is freed when it ends.
class LocalFrame
{
public:
    // Reserves room for 32 local references; PushLocalFrame returns 0 on success, and on failure
    // its pending error is cleared.
    explicit LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(32) == 0)
    {
        if (!m_pushed)
            env->ExceptionClear();
    }
    ~LocalFrame()
    {
        // Only a pushed frame is popped; popping with nullptr frees every local reference made
        // inside it and returns none.
        if (m_pushed)
            m_env->PopLocalFrame(nullptr);
    }
    bool pushed() const { return m_pushed; }

private:
    JNIEnv* m_env;
    bool m_pushed;
};

} // namespace

JavaPdfBridge::JavaPdfBridge() = default;

JavaPdfBridge::~JavaPdfBridge()
{
    // The machine keeps running to the end of the process; only the library
    // handle is let go (the library itself stays loaded while the machine runs).
    delete m_library;
}

JavaPdfBridge& JavaPdfBridge::instance()
{
    // Built on the first call and destroyed when the process ends.
    static JavaPdfBridge bridge;
    return bridge;
}

int JavaPdfBridge::findJvmLibrary(QString& path) const
{
    const QString programDir = QCoreApplication::applicationDirPath();
    // A JRE folder next to the program's folder takes precedence over the configured JVMPATH.
    const QString beside = programDir + QStringLiteral("/../jre/lib/server/libjvm.so");
    if (QFileInfo(beside).isFile()) {
        path = beside;
        return Ok;
    }
    // Before any init, m_config is null and only the path next to the program is tried.
    const QString configured = m_config ? QString(m_config->JVMPATH) : QString();
    if (!configured.isEmpty() && QFileInfo(configured).isFile()) {
        path = configured;
        return Ok;
    }
    return NoJvmLibrary;
}

int JavaPdfBridge::init()
{
    TabWndApp* app = TabWndApp::instance();
    if (!app)
        return NoJvmLibrary;
    return init(app->config);
}

int JavaPdfBridge::init(const CT1AppConfig& config)
{
    // The configuration is stored even when the machine is already running, because later jobs
    // read RetPdfPath and PrintHeader from it. The folders and class path are taken only on the
    // first successful start.
    m_config = &config;
    if (m_ready)
        return Ok;
    m_pdfTemplateFolder = config.PDFPATH;
    m_xmlTemplateFolder = config.XMLPATH;
    m_classPath = config.JAVACLASSPATH;
    QString path;
    const int found = findJvmLibrary(path);
    if (found != Ok)
        return found;
    delete m_library;
    m_library = new QLibrary(path);
    // m_ready is set only on success, so a failed start is tried again at the next init.
    const int r = startJvm();
    if (r == Ok)
        m_ready = true;
    return r;
}

int JavaPdfBridge::startJvm()
{
    if (!m_library)
        return NoDefaultArgsEntry;
    // resolve loads the library if it is not loaded yet; a missing file and a missing symbol both
    // give null here.
    auto getDefaultArgs = reinterpret_cast<GetDefaultArgsFunc>(m_library->resolve("JNI_GetDefaultJavaVMInitArgs"));
    if (!getDefaultArgs) {
        std::fputs("JVM library did not contain JNI_GetDefaultJavaVMInitArgs entry point.\n", stderr);
        return NoDefaultArgsEntry;
    }
    auto createVm = reinterpret_cast<CreateVmFunc>(m_library->resolve("JNI_CreateJavaVM"));
    if (!createVm) {
        std::fputs("JVM library did not contain JNI_CreateJavaVM entry point.\n", stderr);
        return NoCreateEntry;
    }
    // The whole option must fit, terminating zero included; a longer class
    // path is refused rather than cut.
    const QByteArray option = QByteArrayLiteral("-Djava.class.path=") + QString(m_classPath).toUtf8();
    // Example: a 30-byte class path gives an 18 + 30 = 48-byte option, which needs 49 bytes with
    // the terminating zero. An option that needs more than 2048 bytes is refused.
    if (option.size() + 1 > OptionBytes)
        return ClassPathTooLong;

    m_startArgs = std::make_unique<JavaVMInitArgs>();
    std::memset(m_startArgs.get(), 0, sizeof(JavaVMInitArgs));
    // The version is set before the default-args call, which reads it from the structure.
    m_startArgs->version = JNI_VERSION_1_2;
    if (getDefaultArgs(m_startArgs.get()) != 0)
        return DefaultArgsRefused;

    // Zeroing the buffer first terminates the copied option; the size check above leaves room for
    // that zero.
    std::memset(m_optionText, 0, sizeof m_optionText);
    std::memcpy(m_optionText, option.constData(), size_t(option.size()));
    m_option = std::make_unique<JavaVMOption>();
    m_option->optionString = m_optionText;
    m_option->extraInfo = nullptr;
    m_startArgs->version = JNI_VERSION_1_2;
    m_startArgs->nOptions = 1;
    m_startArgs->options = m_option.get();
    // With ignoreUnrecognized false, an unknown option makes creation fail.
    m_startArgs->ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    void* env = nullptr;
    const jint created = createVm(&vm, &env, m_startArgs.get());
    // The machine replaces the program's SIGTERM and SIGINT handlers with
    // its own: put them back so that stopping the program still saves.
    reinstallTerminationHandlers();
    if (created != 0)
        return CreateFailed;
    m_machine = vm;
    m_env = static_cast<JNIEnv*>(env);

    // The start counts as good once the engine class, its constructor and the three folder setters
    // are found. The read and write methods are looked up, but their results are ignored here;
    // only runJob reports them missing.
    JNIEnv* e = m_env;
    LocalFrame frame(e);
    jclass cls = findEngine(e);
    if (!cls)
        return NoEngineClass;
    if (!method(e, cls, "<init>", "()V"))
        return NoConstructor;
    if (!method(e, cls, "do", StringArgVoid))
        return NoPdfFolderMethod;
    if (!method(e, cls, "if", StringArgVoid))
        return NoXmlFolderMethod;
    if (!method(e, cls, "a", StringArgVoid))
        return NoOutputFolderMethod;
    method(e, cls, "for", "(Ljava/lang/String;)I");
    method(e, cls, "a", "(III)I");
    return Ok;
}

int JavaPdfBridge::runPrintJob(const QString& returnPath, int notOwnReturn, int condensed, int kind, int formId,
                               int options, CString& outputFolder, CString& pdfName)
{
    if (!m_ready || !m_env)
        return NoEngineClass;
    LocalFrame frame(m_env);
    // A frame that cannot be pushed is reported as EngineNotCreated.
    if (!frame.pushed())
        return EngineNotCreated;
    // Every local reference runJob makes, the engine object included, is freed when frame goes out
    // of scope on return.
    return runJob(returnPath, notOwnReturn, condensed, kind, formId, options, outputFolder, pdfName);
}

int JavaPdfBridge::runJob(const QString& returnPath, int notOwnReturn, int condensed, int kind, int formId,
                          int options, CString& outputFolder, CString& pdfName)
{
    JNIEnv* e = m_env;
    // Class and method IDs are looked up again for each job rather than kept from the start.
    jclass cls = findEngine(e);
    if (!cls)
        return NoEngineClass;
    jmethodID ctor = method(e, cls, "<init>", "()V");
    if (!ctor)
        return NoConstructor;
    jmethodID setPdf = method(e, cls, "do", StringArgVoid);
    if (!setPdf)
        return NoPdfFolderMethod;
    jmethodID setXml = method(e, cls, "if", StringArgVoid);
    if (!setXml)
        return NoXmlFolderMethod;
    jmethodID setOutput = method(e, cls, "a", StringArgVoid);
    if (!setOutput)
        return NoOutputFolderMethod;
    // The PDF-name getter is optional; when it is missing, pdfName is left untouched.
    jmethodID getPdfName = method(e, cls, "a", "()Ljava/lang/String;");
    jmethodID setOptions = method(e, cls, "if", "(I)V");
    if (!setOptions)
        return NoOptionMethod;
    jmethodID read = method(e, cls, "for", "(Ljava/lang/String;)I");
    if (!read)
        return NoReadMethod;
    jmethodID write = method(e, cls, "a", "(III)I");
    if (!write)
        return NoWriteMethod;

    // Each job builds a new engine object; a thrown constructor and a null object both give
    // EngineNotCreated.
    jobject engine = e->NewObject(cls, ctor);
    if (clearException(e, "the constructor") || !engine)
        return EngineNotCreated;
    jmethodID begin = method(e, cls, "if", "()V");
    if (!begin)
        return NoBeginMethod;

    jstring pdfFolder = utf8String(e, m_pdfTemplateFolder);
    if (!pdfFolder)
        return PdfFolderString;
    if (!callVoid(e, engine, setPdf, "the PDF template folder", pdfFolder))
        return NoPdfFolderMethod;

    jstring xmlFolder = utf8String(e, m_xmlTemplateFolder);
    if (!xmlFolder)
        return XmlFolderString;
    if (!callVoid(e, engine, setXml, "the XML template folder", xmlFolder))
        return NoXmlFolderMethod;

    // An empty folder is replaced through the reference, so the caller sees the folder that was
    // used.
    if (outputFolder.IsEmpty() && m_config)
        outputFolder = m_config->RetPdfPath;
    jstring output = utf16String(e, outputFolder);
    if (!output)
        return NoOutputFolderMethod;
    if (!callVoid(e, engine, setOutput, "the output folder", output))
        return NoOutputFolderMethod;

    // The option word comes before the job start; after it, fonts, the optional header switch and
    // the template tables follow in that order, all before the return is read.
    if (!callVoid(e, engine, setOptions, "the option word", jint(options)))
        return NoOptionMethod;
    if (!callVoid(e, engine, begin, "the job start"))
        return NoBeginMethod;

    jmethodID fonts = method(e, cls, "int", "()V");
    if (!fonts)
        return NoFontsMethod;
    if (!callVoid(e, engine, fonts, "the fonts"))
        return NoFontsMethod;

    // "new" is called only when a configuration is present and its PrintHeader is 0.
    if (m_config && !m_config->PrintHeader) {
        jmethodID noHeader = method(e, cls, "new", "()V");
        if (!noHeader)
            return NoHeaderMethod;
        if (!callVoid(e, engine, noHeader, "the page header switch"))
            return NoHeaderMethod;
    }

    jmethodID tables = method(e, cls, "for", "()V");
    if (!tables)
        return NoTablesMethod;
    if (!callVoid(e, engine, tables, "the template tables"))
        return NoTablesMethod;

    // A condensed value of 0 skips the call, so the engine keeps its own setting.
    if (condensed != 0) {
        jmethodID setCondensed = method(e, cls, "a", "(I)V");
        if (!setCondensed)
            return NoCondensedMethod;
        if (!callVoid(e, engine, setCondensed, "the condensed switch", jint(condensed)))
            return NoCondensedMethod;
    }

    jstring path = utf16String(e, returnPath);
    if (!path)
        return ReturnPathString;
    const jint readStatus = e->CallIntMethod(engine, read, path);
    if (clearException(e, "reading the return"))
        return ReadFailed;
    qInfo().noquote() << QStringLiteral("read data: %1").arg(readStatus);
    // Besides 0, read statuses 5166 and 5167 also let the job go on; any other status ends it with
    // ReadFailed.
    if (readStatus != 0 && readStatus != 5166 && readStatus != 5167)
        return ReadFailed;

    // The write gets the not-own-return flag, the kind and the form id as three ints; only a
    // status of 0 counts as success.
    const jint writeStatus = e->CallIntMethod(engine, write, jint(notOwnReturn), jint(kind), jint(formId));
    if (clearException(e, "writing the PDF"))
        return WriteFailed;
    qInfo().noquote() << QStringLiteral("write data: %1").arg(writeStatus);
    if (writeStatus != 0)
        return WriteFailed;

    if (getPdfName) {
        // A thrown getter or a null name leaves pdfName as it was, and the job still returns Ok.
        auto name = static_cast<jstring>(e->CallObjectMethod(engine, getPdfName));
        if (clearException(e, "the PDF's name"))
            name = nullptr;
        if (name) {
            const jchar* chars = e->GetStringChars(name, nullptr);
            if (chars) {
                // GetStringLength counts UTF-16 units, which is the count fromUtf16 expects.
                pdfName = QString::fromUtf16(reinterpret_cast<const char16_t*>(chars), e->GetStringLength(name));
                e->ReleaseStringChars(name, chars);
            } else {
                e->ExceptionClear();
            }
        }
    }
    return Ok;
}

void JavaPdfBridge::shutdown()
{
    // Without a machine, only the library handle and the flags are reset.
    if (m_machine) {
        JavaVM* vm = m_machine;
        if (m_attached)
            vm->DetachCurrentThread();
        vm->DestroyJavaVM();
    }
    delete m_library;
    // The handle is set to null after delete, so the destructor does not delete it a second time.
    m_library = nullptr;
    clear();
}

void JavaPdfBridge::clear()
{
    // Only the pointers and flags are reset; the stored folders, class path, start arguments and
    // configuration pointer stay.
    m_machine = nullptr;
    m_env = nullptr;
    m_attached = false;
    m_ready = false;
}
