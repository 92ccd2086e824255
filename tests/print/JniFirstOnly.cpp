// A library with the first of the two JNI start entry points only.
extern "C" __attribute__((visibility("default"))) int JNI_GetDefaultJavaVMInitArgs(void*)
{
    return 0;
}
