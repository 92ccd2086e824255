#pragma once

#include <CString.h>

#include <memory>

class CT1AppConfig;
class QLibrary;
struct JavaVM_;
struct JNIEnv_;
struct JavaVMInitArgs;
struct JavaVMOption;

// The program's one connection to the Java print engine: finds and loads the
// JVM library at the first print, starts one Java machine for the process
// and runs print jobs on the engine class "a/b/g6". Every result is 0 or a
// negative code (see the enum); the machine is used only on the thread that
// started it.
class JavaPdfBridge
{
public:
    enum Code {
        Ok = 0,
        NoJvmLibrary = -21,
        NoDefaultArgsEntry = -3,
        NoCreateEntry = -5,
        DefaultArgsRefused = -7,
        CreateFailed = -10,
        // The class path does not fit the start option.
        ClassPathTooLong = -11,
        NoEngineClass = -101,
        NoConstructor = -102,
        NoPdfFolderMethod = -103,
        NoXmlFolderMethod = -104,
        NoOutputFolderMethod = -105,
        NoReadMethod = -106,
        NoWriteMethod = -107,
        EngineNotCreated = -108,
        PdfFolderString = -109,
        XmlFolderString = -111,
        NoOptionMethod = -112,
        ReadFailed = -116,
        WriteFailed = -117,
        NoFontsMethod = -120,
        NoHeaderMethod = -121,
        NoTablesMethod = -122,
        NoCondensedMethod = -123,
        NoBeginMethod = -124,
        ReturnPathString = -130,
    };
    // Room for "-Djava.class.path=", the class path and the terminating zero.
    static constexpr int OptionBytes = 2048;

    static JavaPdfBridge& instance();

    // Starts the engine with the application's configuration; 0 when ready.
    int init();
    // The same with a given configuration (kept for the jobs that follow).
    int init(const CT1AppConfig& config);
    // One print job: reads the saved return file and writes the PDF of the
    // selection. An empty output folder is replaced by the RetPdfPath
    // setting. pdfName receives the PDF's path (empty when the engine tells
    // none).
    int runPrintJob(const QString& returnPath, int notOwnReturn, int condensed, int kind, int formId, int options,
                    CString& outputFolder, CString& pdfName);

    // The JVM library beside the program, else JVMPATH; 0 or -21.
    int findJvmLibrary(QString& path) const;
    int startJvm();
    void shutdown();
    void clear();
    bool isReady() const { return m_ready; }

    JavaPdfBridge();
    ~JavaPdfBridge();
    JavaPdfBridge(const JavaPdfBridge&) = delete;
    JavaPdfBridge& operator=(const JavaPdfBridge&) = delete;

private:
    int runJob(const QString& returnPath, int notOwnReturn, int condensed, int kind, int formId, int options,
               CString& outputFolder, CString& pdfName);

    QLibrary* m_library = nullptr;
    bool m_attached = false;
    JavaVM_* m_machine = nullptr;
    JNIEnv_* m_env = nullptr;
    std::unique_ptr<JavaVMInitArgs> m_startArgs;
    std::unique_ptr<JavaVMOption> m_option;
    char m_optionText[OptionBytes] = {};
    bool m_ready = false;
    CString m_classPath;
    CString m_pdfTemplateFolder;
    CString m_xmlTemplateFolder;
    const CT1AppConfig* m_config = nullptr;
};
